/*
 * Turns kill updates into banners that are shown one at a time. An update becomes a DisplayData in
 * mWaitData, keyed by killer; when its wait runs out, WaitToShow passes it to DisplayKillResult,
 * which shows it or puts it in mQueneData. ShowBanner fills the panel parts and starts the closing
 * tweens, and the end of the last tween calls OnClosed, which takes the next banner from the
 * queue. OnFightInit has to run before each fight, as it alone makes first blood pending again.
 */
#include "battle/hud/FightCenterView.h"

#include "base/Format.h"
#include "battle/flow/FightManage.h"
#include "battle/flow/FightSignal.h"
#include "battle/hud/FightHudContext.h"
#include "battle/model/CharacterInfo.h"
#include "framework/log/front/LogSystem.h"
#include "platform/core/Entity.h"
#include "platform/core/Transform.h"
#include "platform/core/Wait.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/text/Text.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/records/CharacterTables.h"
#include "ui/content/containers/NBUIEffectContainer.h"
#include "ui/content/images/ImageAssets.h"
#include "ui/framework/windows/UIDynamicAtlas.h"

namespace Vantor {

using namespace Nimbus;

namespace {

constexpr float GatherSeconds = 0.5f;
constexpr float VictimEffectSeconds = 0.5f;
constexpr int AvatarAtlas = 6002;
constexpr std::uint32_t KillEffect = 110087;
constexpr std::uint32_t PentaEffect = 110088;
constexpr std::uint32_t VictimEffect = 110089;
constexpr Vector3 KillEffectPlace(-2, -5, 0);
constexpr Vector3 PentaEffectPlace(3, -3, 0);
/// From this kill count on, the banner swells before it folds.
constexpr std::uint32_t SwellingKills = 3;
constexpr float SwellScale = 1.5f;
constexpr float SwellSeconds = 0.3f;
constexpr float FoldSeconds = 0.2f;
constexpr float HoldSeconds = 1.5f;

// A missing root, child or component ends in an empty Ref instead of a failure, which is why the
// users of these parts test them first.
template <class T>
Ref<T> PartAt(Entity* root, std::string_view path) {
    Entity* part = root ? root->FindChild(path) : nullptr;
    return part ? Ref<T>(part->GetComponent<T>()) : Ref<T>();
}

std::vector<FightCenterView::Avatar> SlotsOf(Entity* banner, std::string_view side) {
    std::vector<FightCenterView::Avatar> slots;
    slots.reserve(FightCenterView::FlowItem::Slots);
    // The names count from 1 while the vector counts from 0. A slot missing in the panel still
    // gets an entry with empty parts, so the others keep their places.
    for (std::size_t i = 1; i <= FightCenterView::FlowItem::Slots; ++i) {
        Entity* slot = banner ? banner->FindChild(Format("{0}/Avatar_{1}", side, i)) : nullptr;
        slots.push_back({slot, PartAt<Image>(slot, "AvatarBg/Avatar"), PartAt<NBUIEffectContainer>(slot, "Effect")});
    }
    return slots;
}

const CfgHeroBase* HeroRow(const NBFightCharacter& fighter) {
    const CfgHeroBase* row = DBConfigManager::Instance().cfgHeroBaseMgr().GetConfig(fighter.IdType());
    if (!row) {
        LogSystem::Error("cfgHeroBaseMgr can find id:{0}", fighter.IdType());
    }
    return row;
}

} // namespace

void FightCenterView::OnCreated() {
    BaseWindow::OnCreated();
    Entity* banner = GetEntity().FindChild("KillFlow");
    mFlowItem.gameObject = banner;
    mFlowItem.bgIA = PartAt<ImageAssets>(banner, "Bg");
    mFlowItem.effect = PartAt<NBUIEffectContainer>(banner, "Effect");
    mFlowItem.normalText = PartAt<Text>(banner, "NormalText");
    mFlowItem.pentaText = PartAt<Text>(banner, "PentaText");
    mFlowItem.atkAvatars = SlotsOf(banner, "AtkAvatars");
    mFlowItem.defAvatars = SlotsOf(banner, "DefAvatars");
}

void FightCenterView::OnFightInit() {
    mIsFirstBlood = true;
    Reset();
}

void FightCenterView::OnRemoveStage(DisplayObject* node) {
    BaseWindow::OnRemoveStage(node);
    StopWaiting();
}

void FightCenterView::StopWaiting() {
    // The routines are stopped as well as forgotten: one that ran on would look up its killer
    // again and could show a newer entry too early.
    for (auto& [killer, wait] : mWaitData) {
        wait.co.Stop();
    }
    mWaitData.clear();
    mQueneData.clear();
}

// A reset leaves no banner closing and nothing waiting. Leaving the stage stops only the waiting: a banner that is
// showing then closes in its own time.
void FightCenterView::Reset() {
    StopWaiting();
    if (mFlowItem.gameObject) {
        mFlowItem.gameObject->SetActive(false);
    }
    // The exchange empties the member first, so the loop runs over a list of its own whatever
    // happens to m_closing meanwhile.
    for (const TweenPtr& tween : std::exchange(m_closing, {})) {
        tween->Kill();
    }
    for (const RoutineHandle& routine : std::exchange(m_victimEffects, {})) {
        routine.Stop();
    }
}

// For a kill, info.id is the killer, info.val the victim and info.valType the killer's kill count.
// The early returns come before first blood is used up, so a kill that cannot be shown leaves it
// to the next one.
void FightCenterView::OnCharacterPropertyUpdate(CharacterPropertyUpdateInfo info) {
    const FightCharacterPtr killer = FightHud::FindFighter(info.id);
    if (!killer || info.updateType != CharacterPropertyUpdateType::Kill || FightHud::IsImitate()) {
        return;
    }
    const FightCharacterPtr victim = FightHud::FindFighter(info.val);
    const CharacterInfo* killerModel = FightHud::ModelOf(killer);
    if (!victim || !killerModel) {
        return;
    }
    DisplayData data;
    data.killerId = info.id;
    data.killCount = info.valType;
    data.killerIsAtk = FightHud::IsHeroSide(*killerModel);
    // The atk avatars hold the hero side and the def avatars the other side, whoever made the
    // kill. If an enemy kills a hero, the hero's icon goes into atkAvatars and killerIsAtk is
    // false.
    const NBFightCharacter& heroSide = data.killerIsAtk ? *killer : *victim;
    const NBFightCharacter& otherSide = data.killerIsAtk ? *victim : *killer;
    const CfgHeroBase* heroRow = HeroRow(heroSide);
    const CfgHeroBase* otherRow = heroRow ? HeroRow(otherSide) : nullptr;
    if (!otherRow) {
        return;
    }
    data.atkAvatars.push_back(heroRow->icon);
    data.defAvatars.push_back(otherRow->icon);
    const CharacterInfo* victimModel = FightHud::ModelOf(victim);
    const std::uint32_t victimKills = victimModel ? victimModel->CombatStatisticInfo().KillCount : 0;
    data.text = KillFeed::TextFor(victimKills, data.killCount, mIsFirstBlood);
    data.bgIdx = KillFeed::BgNormal;
    // The text above needs the flag as it was, so it is cleared only here. First blood keeps the
    // normal background even at the penta kill count.
    if (mIsFirstBlood) {
        mIsFirstBlood = false;
    } else if (data.killCount == KillFeed::PentaKill) {
        data.bgIdx = KillFeed::BgPenta;
    }

    if (WaitData* wait = mWaitData.Find(data.killerId)) {
        // Each further kill starts the wait anew, so kills at 0, 0.4 and 0.8 seconds still gather
        // into one banner, due at 1.3 seconds. The earlier data is merged into the new, which then
        // takes its place.
        wait->co.Stop();
        KillFeed::MergeDisplayData(wait->displayData, data);
        wait->displayData = std::move(data);
    } else {
        mWaitData[data.killerId].displayData = std::move(data);
    }
    const std::uint32_t killerId = info.id;
    mWaitData[killerId].co = StartRoutine(WaitToShow(Ref<FightCenterView>(this), killerId));
}

// The routine is static and holds a Ref, so it can find out after the wait that the window is
// gone.
Routine FightCenterView::WaitToShow(Ref<FightCenterView> self, std::uint32_t killerId) {
    co_await Seconds(GatherSeconds);
    if (!self) {
        co_return;
    }
    WaitData* wait = self->mWaitData.Find(killerId);
    if (!wait) {
        co_return;
    }
    // The data is moved out before the erase destroys it. With the entry gone, the killer's next
    // kill starts a wait of its own.
    DisplayData data = std::move(wait->displayData);
    self->mWaitData.erase(killerId);
    self->DisplayKillResult(std::move(data));
}

bool FightCenterView::IsShowing() const {
    return mFlowItem.gameObject && mFlowItem.gameObject->IsActiveSelf();
}

void FightCenterView::DisplayKillResult(DisplayData data) {
    // A filled queue holds newcomers back too, so that none overtakes the banners already waiting.
    if (IsShowing() || !mQueneData.empty()) {
        // Only the last waiting banner can take in more kills, which keeps the order of events:
        // with A and B queued, another kill by B joins B, but one by A becomes a third banner.
        if (!mQueneData.empty() && mQueneData.back().killerId == data.killerId) {
            KillFeed::MergeDisplayData(mQueneData.back(), data);
            mQueneData.back() = std::move(data);
        } else {
            mQueneData.push_back(std::move(data));
        }
        return;
    }
    ShowBanner(std::move(data));
}

void FightCenterView::ShowBanner(DisplayData data) {
    m_shown = std::move(data);
    Entity* banner = mFlowItem.gameObject.Get();
    if (!banner) {
        return;
    }
    banner->SetActive(true);
    Transform& transform = banner->GetTransform();
    // The scale is read before it is overwritten, because the fold later writes its x and z back.
    m_bannerScale = transform.LocalScale();
    // The fold of the banner before ended at height 0, so without this the next one would stay
    // flat.
    transform.SetLocalScale(Vector3(1));
    const bool penta = m_shown.bgIdx == KillFeed::BgPenta;
    if (mFlowItem.bgIA) {
        mFlowItem.bgIA->SetImageValue(m_shown.bgIdx);
    }
    for (const auto& [label, visible] :
         {std::pair(mFlowItem.normalText, !penta), std::pair(mFlowItem.pentaText, penta)}) {
        if (label) {
            label->GetEntity().SetActive(visible);
            if (visible) {
                label->SetText(m_shown.text);
            }
        }
    }
    if (mFlowItem.effect) {
        mFlowItem.effect->GetTransform().SetLocalPosition(penta ? PentaEffectPlace : KillEffectPlace);
        mFlowItem.effect->Play(penta ? PentaEffect : KillEffect);
    }
    // The victims are on the side that did not kill, so the flag is the reverse for the two calls.
    ShowSide(mFlowItem.atkAvatars, m_shown.atkAvatars, !m_shown.killerIsAtk);
    ShowSide(mFlowItem.defAvatars, m_shown.defAvatars, m_shown.killerIsAtk);
    StartClosing(m_shown.killCount);
}

// Fills the slots from the front and hides the rest: two avatars use slots 0 and 1 and switch off
// 2 to 4. Avatars beyond the last slot are not shown.
void FightCenterView::ShowSide(std::vector<Avatar>& slots, const std::vector<std::uint32_t>& avatars, bool victims) {
    // Only the waits of earlier banners that still run are kept, so a long fight does not pile them up.
    std::erase_if(m_victimEffects, [](const RoutineHandle& routine) { return !routine.IsRunning(); });
    for (std::size_t i = 0; i < slots.size(); ++i) {
        Avatar& slot = slots[i];
        if (!slot.gameObject) {
            continue;
        }
        slot.gameObject->SetActive(i < avatars.size());
        if (i >= avatars.size()) {
            continue;
        }
        if (const Ref<Image> image = slot.avatarImg) {
            UIDynamicAtlas::instance().SetSprite(image.Get(), AvatarAtlas, std::to_string(avatars[i]),
                                                 {image.Get(), [image] { image->SetNativeSize(); }});
        }
        if (slot.effect) {
            slot.effect->GetEntity().SetActive(victims);
            if (victims) {
                // The handle is kept so that Reset can stop an effect that has not played yet.
                m_victimEffects.push_back(StartRoutine(PlayVictimEffect(slot.effect)));
            }
        }
    }
}

Routine FightCenterView::PlayVictimEffect(Ref<NBUIEffectContainer> effect) {
    co_await Seconds(VictimEffectSeconds);
    if (effect) {
        effect->Play(VictimEffect);
    }
}

void FightCenterView::StartClosing(std::uint32_t killCount) {
    Entity& banner = *mFlowItem.gameObject;
    Ref<Entity> target(&banner);
    const float start = killCount >= SwellingKills ? SwellScale : 1;
    const float delay = killCount >= SwellingKills ? HoldSeconds + SwellSeconds : HoldSeconds;
    if (killCount >= SwellingKills) {
        const TweenPtr swell = Tweens::Scale(banner.GetTransform(), Vector3(SwellScale), SwellSeconds);
        swell->SetDelay(HoldSeconds);
        m_closing.push_back(swell);
    }
    const Vector3 kept = m_bannerScale;
    // The fold starts from the size the swell ends at, or the height would jump. Only the height
    // shrinks; width and depth are set to the kept scale.
    const TweenPtr fold = Tweens::FromTo<float>(start, 0, FoldSeconds, [target, kept](float height) {
        if (target) {
            target->GetTransform().SetLocalScale({kept.x, height, kept.z});
        }
    });
    // This callback is what moves the queue on: without it the banner would stay active and later
    // ones would wait behind it.
    fold->SetDelay(delay).SetTarget(target).OnComplete({this, &FightCenterView::OnClosed});
    m_closing.push_back(fold);
}

void FightCenterView::OnClosed() {
    // The finished tweens are dropped before ShowBanner is called, since it puts those of the next
    // banner into the same list.
    m_closing.clear();
    if (!mFlowItem.gameObject) {
        return;
    }
    mFlowItem.gameObject->SetActive(false);
    if (!mQueneData.empty()) {
        DisplayData next = std::move(mQueneData.front());
        mQueneData.pop_front();
        ShowBanner(std::move(next));
    }
}

void FightCenterView::OnRenderDeep(int deep) {
    if (mFlowItem.effect) {
        mFlowItem.effect->SetDeep(deep);
    }
    for (std::vector<Avatar>* side : {&mFlowItem.atkAvatars, &mFlowItem.defAvatars}) {
        for (Avatar& slot : *side) {
            if (slot.effect) {
                // The avatar effects lie one step deeper than the banner's own effect.
                slot.effect->SetDeep(deep + 1);
            }
        }
    }
}

} // namespace Vantor
