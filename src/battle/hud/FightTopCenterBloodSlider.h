#pragma once

#include "base/Vector.h"
#include "battle/view/NBFightCharacter.h"
#include "platform/core/Component.h"
#include "platform/tween/Tween.h"

#include <vector>

namespace Nimbus {
class LayoutRect;
class NBGrid;
class NBGridDataList;
class Text;
} // namespace Nimbus

namespace Vantor {

struct CharacterPropertyUpdateInfo;

/// The HP of one bar of a boss.
struct HPInfo {
    std::int64_t min = 0;
    std::int64_t max = 0;
};

/// A special buff of the boss, with its stacks.
struct BloodBuffData final : Nimbus::Shared {
    std::uint32_t skillId = 0;
    int count = 0;
};

/// The boss's HP as a stack of bars whose ranges the scripts give, two images taking turns in front and a trailing
/// bar behind; an endless boss's bar fills with the damage dealt. It also keeps the grid of the boss's special buffs.
class FightTopCenterBloodSlider final : public Nimbus::Component {
public:
    static void Describe(Nimbus::Fields& fields);

    void Init(bool isBoss, std::uint32_t id, int count);
    void AddHPInfo(std::int64_t min, std::int64_t max) { mHPInfoList.push_back({min, max}); }
    void OnRemoveStage();
    void CharacterUpdateProperty(CharacterPropertyUpdateInfo info);

    /// Of the front bar: what the bars of the stack left below it show.
    int CurrentBar() const { return mTotalHpCount - mRemainHpCount; }
    int RemainHpCount() const { return mRemainHpCount; }
    int CurHpIdx() const { return mCurHpIdx; }
    std::int64_t CurHp() const { return mCurHp; }
    bool IsInviBoss() const { return bInviBoss; }
    const std::vector<HPInfo>& HpInfos() const { return mHPInfoList; }

    Nimbus::Ref<Nimbus::Text> mBloodCountText;
    Nimbus::Ref<Nimbus::LayoutRect> mBloodReduceRectTrans;
    std::vector<Nimbus::Ref<Nimbus::LayoutRect>> mBloods;
    Nimbus::Ref<Nimbus::NBGrid> mBuffGrid;
    std::shared_ptr<Nimbus::NBGridDataList> mBuffDataList;
    Nimbus::Ref<Nimbus::Text> mTotalDamage;
    std::int64_t mMaxHp = 0;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    /// Null for a bar number without a range.
    const HPInfo* RangeOf(int bar) const;
    void UpdateEX(std::int64_t change);
    void UpdateNormalBars();
    void UpdateHpUI();
    void SwapFrontImage(int parity);
    void UpdateBuff(std::uint32_t skillId, bool add);
    void RunTrail(float target);
    void RunGrowth(float target);
    void TweenWidth(const Nimbus::Ref<Nimbus::LayoutRect>& bar, float from, float to);
    void SetCountText(const std::string& text);
    std::string Counts() const;

    bool mIsFightBoss = false;
    std::weak_ptr<NBFightCharacter> mBossCharacter;
    std::uint32_t mBossId = 0;
    int mTotalHpCount = 0;
    int mRemainHpCount = 0;
    std::int64_t mCurHp = 0;
    int mCurHpIdx = 0;
    Nimbus::Vector2 mBloodSize{};
    bool m_sizeTaken = false;
    std::vector<HPInfo> mHPInfoList;
    Nimbus::TweenPtr mHpTweener;
    bool bInviBoss = false;
};

} // namespace Vantor
