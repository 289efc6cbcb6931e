/*
 * Drives a boss's stacked health bars, its bar count and its buff list. Enabling subscribes to the
 * fight's property updates, but they are dropped until Init has chosen the boss with isBoss set. A
 * blood update then picks the bar whose HP range holds the current HP, redraws the widths and
 * starts a one-second tween. An ordinary boss's bar shrinks with its HP, while an InviBoss's bar
 * fills as it is hurt. Both share one tweener and the same images, and disabling clears the HP
 * ranges.
 */
#include "battle/hud/FightTopCenterBloodSlider.h"

#include "base/Format.h"
#include "battle/flow/FightManage.h"
#include "battle/flow/FightSignal.h"
#include "battle/hud/FightHudContext.h"
#include "battle/model/CharacterInfo.h"
#include "battle/model/FightModes.h"
#include "framework/log/front/LogSystem.h"
#include "lua/LuaScriptManager.h"
#include "platform/core/Entity.h"
#include "platform/core/Fields.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/LayoutRect.h"
#include "platform/widgets/text/Text.h"
#include "ui/framework/lists/NBGrid.h"
#include "ui/framework/lists/NBGridDataList.h"

namespace Vantor {

using namespace Nimbus;
using Kind = CharacterPropertyUpdateType;

namespace {

// Buff updates with another valType never reach the grid.
constexpr std::uint32_t BossBuffCamp = 9;
constexpr float TweenSeconds = 1;
// The part of one bar's HP range handed to the scripts as the award step: a range from 0 to 20000
// gives 1000.
constexpr double AwardShare = 0.05;
constexpr std::int64_t DamageUnit = 1000;
constexpr const char* Endless = "∞";
/// Behind the front image, in front of the one below it.
constexpr int TrailSibling = 1;

std::int64_t Whole(Fix64 value) {
    return value.ToInt();
}

// Sibling 0 is drawn first, so the other images cover it.
void ToBack(const Ref<LayoutRect>& bar) {
    if (bar) {
        bar->GetEntity().SetSiblingIndex(0);
    }
}

} // namespace

void FightTopCenterBloodSlider::Describe(Fields& fields) {
    fields.Add("mBloodCountText", &FightTopCenterBloodSlider::mBloodCountText);
    fields.Add("mBloodReduceRectTrans", &FightTopCenterBloodSlider::mBloodReduceRectTrans);
    fields.Add("mBloods", &FightTopCenterBloodSlider::mBloods);
    fields.Add("mBuffGrid", &FightTopCenterBloodSlider::mBuffGrid);
    fields.Add("mTotalDamage", &FightTopCenterBloodSlider::mTotalDamage);
    fields.Add("mMaxHp", &FightTopCenterBloodSlider::mMaxHp);
}

void FightTopCenterBloodSlider::OnEnabled() {
    FightHud::Fight().FightSignal().characterUpdateProperty().AddListener(
        {this, &FightTopCenterBloodSlider::CharacterUpdateProperty});
    // The full size is measured only once. Later updates shorten this very image, so measuring
    // again on a second enable could take a half-empty bar for the full width.
    if (!m_sizeTaken && !mBloods.empty() && mBloods[0]) {
        mBloodSize = mBloods[0]->SizeDelta();
        m_sizeTaken = true;
    }
    if (!mBuffDataList) {
        mBuffDataList = std::make_shared<NBGridDataList>();
    }
    mBuffDataList->Clear();
    if (mBuffGrid) {
        mBuffGrid->SetDataList(mBuffDataList);
    }
}

void FightTopCenterBloodSlider::OnDisabled() {
    FightHud::Fight().FightSignal().characterUpdateProperty().RemoveListener(
        {this, &FightTopCenterBloodSlider::CharacterUpdateProperty});
    // Blocks updates until the next Init. The ranges go as well, so they have to be supplied again
    // before bars can be drawn.
    mIsFightBoss = false;
    mHPInfoList.clear();
}

void FightTopCenterBloodSlider::OnRemoveStage() {
    if (mHpTweener) {
        // A tween left running would go on writing bar widths after the view is gone from the
        // stage.
        mHpTweener->Kill();
        mHpTweener = nullptr;
    }
    if (mBuffDataList) {
        mBuffDataList->Clear();
    }
}

void FightTopCenterBloodSlider::Init(bool isBoss, std::uint32_t id, int count) {
    const FightCharacterPtr boss = FightHud::FindFighter(id);
    const CharacterInfo* model = FightHud::ModelOf(boss);
    // Returns before a field is touched, so an unknown id leaves the previous boss in place.
    if (!model) {
        LogSystem::Error("FightTopCenterBloodSlider can not find id:{0}", id);
        return;
    }
    mBossCharacter = boss;
    mBossId = id;
    mIsFightBoss = isBoss;
    bInviBoss = model->EudType() == EudType::InviBoss;
    mCurHp = Whole(model->BaseProperty().Hp());
    mMaxHp = Whole(model->BaseProperty().HpMax());
    // Image 0 counts as the front one at first. UpdateHpUI corrects this by parity: three bars
    // give 3 % 2 = 1 and bring image 1 forward, while four give 0 and need no swap.
    mCurHpIdx = 0;
    mTotalHpCount = count;
    mRemainHpCount = count;
    if (mTotalDamage) {
        mTotalDamage->GetEntity().SetActive(bInviBoss);
    }
    SetCountText(bInviBoss ? Endless : "X" + std::to_string(mRemainHpCount));
    for (const Ref<LayoutRect>& bar : mBloods) {
        if (bar) {
            // An InviBoss starts with empty bars that grow, any other boss with full ones.
            bar->SetSizeDelta({bInviBoss ? 0 : mBloodSize.x, mBloodSize.y});
            bar->GetEntity().SetActive(true);
        }
    }
    if (bInviBoss && mBloods.size() > 1 && mBloods[1]) {
        mBloods[1]->GetEntity().SetActive(false);
        ToBack(mBloods[1]);
    }
    if (bInviBoss && mBloodReduceRectTrans) {
        mBloodReduceRectTrans->SetSizeDelta({0, mBloodSize.y});
        mBloodReduceRectTrans->GetEntity().SetSiblingIndex(TrailSibling);
    }
    // Draws at once if the current bar already has a range; without one it returns quietly and the
    // widths set above stay.
    UpdateHpUI();
}

void FightTopCenterBloodSlider::CharacterUpdateProperty(CharacterPropertyUpdateInfo info) {
    if (!mIsFightBoss || info.id != mBossId) {
        return;
    }
    if (info.updateType == Kind::Blood && info.val != info.extra) {
        const CharacterInfo* model = FightHud::ModelOf(mBossCharacter.lock());
        if (!model) {
            LogSystem::Error("FightTopCenterBloodSlider mBossCharacter null");
            return;
        }
        // The HP is read from the model; the two numbers in the update serve only to find the
        // change.
        mCurHp = Whole(model->ActualProperty().Hp());
        // Both are widened before the subtraction, so that a loss comes out negative: val 100 and
        // extra 150 give -50.
        UpdateEX(std::int64_t{info.val} - std::int64_t{info.extra});
    } else if (info.updateType == Kind::Buff && info.valType == BossBuffCamp) {
        UpdateBuff(info.val, info.extra == FightHud::BuffAdded);
    }
}

const HPInfo* FightTopCenterBloodSlider::RangeOf(int bar) const {
    // The pointer leads into mHPInfoList, so it holds only until that list grows or is cleared. An
    // index outside the list gives null.
    return bar >= 0 && static_cast<std::size_t>(bar) < mHPInfoList.size() ? &mHPInfoList[bar] : nullptr;
}

std::string FightTopCenterBloodSlider::Counts() const {
    return Format("mTotalHpCount:{0}, mRemainHpCount:{1}, mHPInfoListCount:{2}", mTotalHpCount, mRemainHpCount,
                  mHPInfoList.size());
}

void FightTopCenterBloodSlider::UpdateEX(std::int64_t change) {
    if (bInviBoss) {
        const CharacterInfo* model = FightHud::ModelOf(mBossCharacter.lock());
        const auto ranges = static_cast<std::int64_t>(mHPInfoList.size());
        // Adds at most one range per update until the list is one longer than InviBloodNum. With
        // an empty list and a number of 0, 0 > -1 adds the first range; a number of 1 then adds
        // the second.
        if (model && std::int64_t{model->InviBloodNum()} > ranges - 1) {
            mHPInfoList.push_back({0, Whole(model->BaseProperty().HpMax())});
            mTotalHpCount = static_cast<int>(mHPInfoList.size());
            // The value 2 is even, which keeps image 0 as the front one.
            mRemainHpCount = 2;
        }
    } else {
        // UpdateNormalBars dereferences the current range without a test, so it must exist before
        // the call.
        if (!RangeOf(CurrentBar())) {
            LogSystem::Error("FightTopCenterBloodSlider Update faild " + Counts());
            return;
        }
        UpdateNormalBars();
    }
    UpdateHpUI();
    // Comes last, so that the script receives the bar count after this update has moved it.
    if (FightHud::BattleMode() == FightModes::BossDamage) {
        LuaScriptManager::instance().GuardedCall("FightBossBlood.GlobalCheckAward", static_cast<int>(change),
                                                 static_cast<std::uint32_t>(mCurHp), static_cast<std::uint32_t>(mMaxHp),
                                                 mRemainHpCount);
    }
}

// The front bar moves down while the HP is below its range and up while above, but never onto a bar without one.
void FightTopCenterBloodSlider::UpdateNormalBars() {
    const int before = mRemainHpCount;
    // With ranges 0-100, 100-200 and 200-300, a hit from the third bar to 50 HP passes 200 and 100
    // and stops at bar 1; healing to 250 climbs back to 3. Both comparisons are strict, so at
    // exactly 200 the count stays where it is, as an empty third bar or a full second one.
    while (mRemainHpCount > 1 && mCurHp < RangeOf(CurrentBar())->min) {
        --mRemainHpCount;
        if (!RangeOf(CurrentBar())) {
            LogSystem::Error("while1 Update faild " + Counts());
            // Undoes the step, so that the current bar has a range again for the code below.
            ++mRemainHpCount;
            break;
        }
    }
    while (mCurHp > RangeOf(CurrentBar())->max && mRemainHpCount < mTotalHpCount) {
        ++mRemainHpCount;
        if (!RangeOf(CurrentBar())) {
            LogSystem::Error("while2 Update faild " + Counts());
            --mRemainHpCount;
            break;
        }
    }
    LuaScriptManager& scripts = LuaScriptManager::instance();
    // However many bars one update crosses, the text and the script are updated once, for the bar
    // it ends on.
    if (mRemainHpCount != before) {
        SetCountText("X" + std::to_string(mRemainHpCount));
        const HPInfo& range = *RangeOf(CurrentBar());
        scripts.GuardedCall(
            "FightBossBlood.GlobalSetAwardHpDelta",
            static_cast<float>((static_cast<double>(range.max) - static_cast<double>(range.min)) * AwardShare));
    } else if (mRemainHpCount == 1 && mCurHp == 0) {
        // Only the text says zero; mRemainHpCount stays at 1, so the last bar keeps its range.
        SetCountText("X0");
        scripts.GuardedCall("FightBossBlood.GlobalAddAwardBoxCount");
    }
}

void FightTopCenterBloodSlider::UpdateHpUI() {
    const HPInfo* range = RangeOf(CurrentBar());
    if (!range) {
        return;
    }
    // Two images serve any number of bars, taking turns as the count goes from even to odd.
    const int parity = mRemainHpCount % 2;
    if (mCurHpIdx != parity) {
        SwapFrontImage(parity);
    }
    // Still needed after the swap, since a list with a single image has no index 1.
    if (mCurHpIdx < 0 || static_cast<std::size_t>(mCurHpIdx) >= mBloods.size()) {
        LogSystem::Error("FightTopCenterBloodSlider UpdateHpUI2 mCurHpIdx >= mBloods.Length, mCurHpIdx:{0}", mCurHpIdx);
        return;
    }
    // In floating point: the scripts' ranges may span more than a 64-bit difference holds.
    const double span = static_cast<double>(range->max) - static_cast<double>(range->min);
    // An empty range counts as share 0 instead of dividing by zero. For a range of 200-300, 250 HP
    // gives 0.5, so a full width of 400 becomes 200.
    const double share = span == 0 ? 0 : (static_cast<double>(mCurHp) - static_cast<double>(range->min)) / span;
    float width = mBloodSize.x * static_cast<float>(share);
    const Ref<LayoutRect>& front = mBloods[mCurHpIdx];
    if (!bInviBoss) {
        width = std::clamp(width, 0.0f, mBloodSize.x);
        FightHud::SetWidth(front, width);
        RunTrail(width);
        return;
    }
    // Turns the remaining width into the lost one: with a full width of 400, a remaining 300 gives
    // 100. At zero HP the result is 0, not 400, so the bar starts over empty.
    const float filled = width > 0 ? mBloodSize.x - width : 0;
    // Here the reduce bar jumps to the new width and the front image grows after it; for an
    // ordinary boss the front jumps and the reduce bar follows.
    FightHud::SetWidth(mBloodReduceRectTrans, filled);
    RunGrowth(filled);
    const CharacterInfo* model = FightHud::ModelOf(mBossCharacter.lock());
    if (mTotalDamage && model) {
        mTotalDamage->SetText(std::to_string(model->CombatStatisticInfo().Hurt / DamageUnit) + "K");
    }
}

// The image in front so far goes to the back, full, as the next bar; the trailing bar goes between the two.
void FightTopCenterBloodSlider::SwapFrontImage(int parity) {
    if (mCurHpIdx < 0 || static_cast<std::size_t>(mCurHpIdx) >= mBloods.size()) {
        LogSystem::Error("FightTopCenterBloodSlider UpdateHpUI mCurHpIdx >= mBloods.Length, mCurHpIdx:{0}", mCurHpIdx);
        return;
    }
    const Ref<LayoutRect> old = mBloods[mCurHpIdx];
    mCurHpIdx = parity;
    if (!old) {
        return;
    }
    old->SetSizeDelta(mBloodSize);
    // The order matters. From back to front the images are next, trail, old; moving old to 0 gives
    // old, next, trail, and only then does moving the trail to 1 give old, trail, next. The other
    // way round the trail would cover the front bar.
    ToBack(old);
    // On the last bar no further one may show through from behind.
    old->GetEntity().SetActive(mRemainHpCount > 1);
    if (mBloodReduceRectTrans) {
        mBloodReduceRectTrans->GetEntity().SetSiblingIndex(TrailSibling);
        mBloodReduceRectTrans->SetSizeDelta(old->SizeDelta());
    }
}

void FightTopCenterBloodSlider::RunTrail(float target) {
    if (!mBloodReduceRectTrans) {
        return;
    }
    const float current = mBloodReduceRectTrans->SizeDelta().x;
    // A trail narrower than its target, as after healing, restarts from full width. With a full
    // width of 400 and the trail at 120, a target of 80 runs from 120 to 80, and a target of 300
    // runs from 400 to 300.
    TweenWidth(mBloodReduceRectTrans, target > current ? mBloodSize.x : current, target);
}

void FightTopCenterBloodSlider::RunGrowth(float target) {
    if (mCurHpIdx < 0 || static_cast<std::size_t>(mCurHpIdx) >= mBloods.size() || !mBloods[mCurHpIdx]) {
        return;
    }
    const Ref<LayoutRect>& front = mBloods[mCurHpIdx];
    // A front image wider than the target cannot grow to it, so it drops to 0 without a tween and
    // grows again from the next update on. The running tween is killed first, or it would
    // overwrite the 0.
    if (front->SizeDelta().x > target) {
        if (mHpTweener) {
            mHpTweener->Kill();
        }
        FightHud::SetWidth(front, 0);
        return;
    }
    TweenWidth(front, front->SizeDelta().x, target);
}

void FightTopCenterBloodSlider::TweenWidth(const Ref<LayoutRect>& bar, float from, float to) {
    // One tweener serves both the trail and the growth, so the previous run has to end before the
    // field is replaced.
    if (mHpTweener) {
        mHpTweener->Kill();
    }
    mHpTweener = Tweens::FromTo<float>(from, to, TweenSeconds, [bar](float width) { FightHud::SetWidth(bar, width); });
    mHpTweener->SetEase(Ease::Linear).SetTarget(bar);
}

void FightTopCenterBloodSlider::SetCountText(const std::string& text) {
    if (mBloodCountText) {
        mBloodCountText->SetText(text);
    }
}

// Keeps one entry per skill with a count. Two additions and one removal leave a count of 1 and
// refresh the entry; the second removal takes it out. Removing a skill that is not listed does
// nothing.
void FightTopCenterBloodSlider::UpdateBuff(std::uint32_t skillId, bool add) {
    if (!mBuffDataList) {
        return;
    }
    for (int i = mBuffDataList->Count() - 1; i >= 0; --i) {
        const auto entry = mBuffDataList->Get(i).AsObject<BloodBuffData>();
        if (!entry || entry->skillId != skillId) {
            continue;
        }
        entry->count += add ? 1 : -1;
        if (entry->count <= 0) {
            mBuffDataList->RemoveAt(i);
        } else {
            mBuffDataList->Updata(i);
        }
        // Leaving here means that the indices shifted by RemoveAt are not used again.
        return;
    }
    if (add) {
        auto entry = std::make_shared<BloodBuffData>();
        entry->skillId = skillId;
        entry->count = 1;
        mBuffDataList->Add(Value(entry));
    }
}

} // namespace Vantor
