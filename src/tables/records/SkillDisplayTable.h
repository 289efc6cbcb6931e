#pragma once

#include "base/OrderedMap.h"
#include "tables/managers/ManagerTemplates.h"

#include <cstdint>

/// The columns that follow "ID" in the binary form, in their order.
// clang-format off
#define NIMBUS_DISPLAY_COLUMNS(COLUMN) \
    COLUMN(AnimationGroupId1) \
    COLUMN(AnimationGroupId2) \
    COLUMN(DamageEffect) \
    COLUMN(DamageAudio) \
    COLUMN(DamageAudioVolume) \
    COLUMN(BloodCost) \
    COLUMN(TargetRandomType) \
    COLUMN(MoveParam) \
    COLUMN(MoveDis) \
    COLUMN(MaxDamageTimes) \
    COLUMN(TriggerType) \
    COLUMN(TriggerEffect) \
    COLUMN(TriggerArea) \
    COLUMN(TriggerParam1) \
    COLUMN(TriggerParam2) \
    COLUMN(CritType) \
    COLUMN(CritParam) \
    COLUMN(Crit) \
    COLUMN(TriggerCamp) \
    COLUMN(TriggerTime) \
    COLUMN(TriggerDelay) \
    COLUMN(DamageTimes) \
    COLUMN(DamageInterval) \
    COLUMN(TraceDelay) \
    COLUMN(TraceEffect) \
    COLUMN(TraceSpeed) \
    COLUMN(TraceWidth) \
    COLUMN(TraceDamageInterval) \
    COLUMN(TraceDamage) \
    COLUMN(TraceAlways) \
    COLUMN(TraceThrough) \
    COLUMN(MustBe) \
    COLUMN(CritOddsType) \
    COLUMN(CritOddsParam) \
    COLUMN(CritOdds) \
    COLUMN(DamageEnemyType) \
    COLUMN(DamageFriendType) \
    COLUMN(TreatEffect) \
    COLUMN(DamageChange) \
    COLUMN(BloodSuckType) \
    COLUMN(BloodSucking) \
    COLUMN(BloodSucking2) \
    COLUMN(DamagePower) \
    COLUMN(DamageCorrect) \
    COLUMN(HitBuffTriggerGroup) \
    COLUMN(HitStatusId) \
    COLUMN(KillBuffTriggerGroup) \
    COLUMN(RunBack) \
    COLUMN(ReplyPower) \
    COLUMN(HitReplyPower) \
    COLUMN(ActiveBuff) \
    COLUMN(FaceTo) \
    COLUMN(RotateX) \
    COLUMN(Invisible)
// clang-format on

namespace Nimbus {

/// How a skill acts and looks. The row keeps every cell as text under its title, so the text form may add columns.
class CfgDymaicTabItem1Key {
public:
    using Cells = OrderedMap<std::string, std::string>;

    static constexpr const char* _KEY_id = "ID";
#define NIMBUS_DECLARE_TITLE(title) static constexpr const char* _KEY_##title = #title;
    NIMBUS_DISPLAY_COLUMNS(NIMBUS_DECLARE_TITLE)
#undef NIMBUS_DECLARE_TITLE

    /// The columns of the binary form.
    static const std::vector<std::string>& Titles();

    const Cells& ObjDic() const { return m_ObjDic; }
    std::uint32_t GetKey1() const { return id; }

    bool ReadItem(TabFile& file);
    bool ReadItem(BinaryReaderTabFile& reader);
    /// Always the columns of `Titles`; one that the row lacks is written empty.
    void WriteItem(BinaryWriterTabFile& writer) const;
    /// The row's own cells, in its own order.
    std::string WriteItem(const TxtWriterTabFile& writer) const;

    std::uint32_t id = 0;

private:
    Cells m_ObjDic;
};

class CfgDymaicTabItem1KeyMgr final
    : public CCfg1KeyMgrTemplate<CfgDymaicTabItem1KeyMgr, std::uint32_t, CfgDymaicTabItem1Key> {
private:
    std::vector<std::string> TextTitles() const override;
    std::vector<std::string> BinaryTitles() const override;
};

} // namespace Nimbus
