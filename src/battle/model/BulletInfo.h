#pragma once

#include "battle/model/CharacterInfo.h"
#include "battle/skills/SkillTypes.h"

namespace Vantor {

/// A projectile, beam, chain link or placed effect. It only flies; the script that runs for it deals the damage.
class BulletInfo final : public CharacterInfo {
public:
    explicit BulletInfo(std::uint32_t id) : CharacterInfo(id, SpatialObjType::kBullet) {}

    /// Launches the bullet and starts its script, whose first tick runs inside this call. `skillType` chooses the
    /// flight. Parameters that do not read are logged, and the bullet then stays where it is.
    void Star(std::int32_t index, CharacterInfo& parent, CharacterInfo* target, Fix64Vector3 targetPos,
              Vantor::SkillType skillType, std::uint32_t skillPos, std::uint32_t skillTimes,
              std::shared_ptr<SkillTexts> data, std::shared_ptr<SkillFixes> fixData);
    /// Ends flight, presentation and script. It follows the manager's `RemoveBullet`.
    void Stop();

    /// The fighter that fired it; a bullet reaches the context, clock and controller through that one.
    CharacterInfo* Parent() const { return m_parent; }
    /// Null when it is aimed at a point.
    CharacterInfo* Target() const { return m_target; }
    Vantor::SkillType SkillType() const { return m_skillType; }
    std::uint32_t SkillPos() const { return m_skillPos; }
    std::uint32_t SkillTimes() const { return m_skillTimes; }
    /// Its number in its volley or chain.
    std::int32_t Index() const { return m_index; }
    const std::shared_ptr<SkillTexts>& Data() const { return m_data; }
    const std::shared_ptr<SkillFixes>& FixData() const { return m_fixData; }
    const CfgSkillEffect* EffectData() const { return m_effectData; }
    std::uint8_t TraceAlways() const { return m_traceAlways; }
    std::uint8_t TriggerType() const { return m_triggerType; }
    /// With 1 it flies on through its destination.
    std::uint8_t TraceThrough() const { return m_traceThrough; }
    void SetTraceThrough(std::uint8_t value) { m_traceThrough = value; }
    bool OutScene() const { return m_outScene; }
    void SetOutScene(bool value) { m_outScene = value; }
    /// The destination, or a beam's far end.
    const Fix64Vector3& TargetPos() const { return m_targetPos; }
    void SetTargetPos(const Fix64Vector3& value) { m_targetPos = value; }
    std::uint32_t RemoveFrame() const { return m_removeFrame; }
    void SetRemoveFrame(std::uint32_t value) { m_removeFrame = value; }
    /// Whether it ends with its parent's death.
    bool IsOwnerBound() const;

    const Fix64Vector3& Offset() const { return m_offset; }
    const Fix64Vector3& TargetOffset() const { return m_targetOffset; }
    /// The launch delay left for the logic, and for the preview.
    Fix64 TickDelay() const { return m_tickDelay; }
    Fix64 ShowDelay() const { return m_showDelay; }
    /// A lob's height is ParaA × (x − ParaCenter)² + ParaHeight, where x runs from −ParaDis to ParaDis.
    Fix64 ParaDis() const { return m_paraDis; }
    Fix64 ParaCenter() const { return m_paraCenter; }
    Fix64 ParaA() const { return m_paraA; }
    Fix64 ParaHeight() const { return m_paraHeight; }

    /// The move functions. A preview changes nothing but the preview's delay.
    static bool TraceBulletMoveFun(CharacterInfo& object, Fix64 time, Fix64Vector3& addPos, Fix64Vector3& rotate,
                                   bool tick);
    static bool TracePointMoveFun(CharacterInfo& object, Fix64 time, Fix64Vector3& addPos, Fix64Vector3& rotate,
                                  bool tick);
    static bool TraceTargetMoveFun(CharacterInfo& object, Fix64 time, Fix64Vector3& addPos, Fix64Vector3& rotate,
                                   bool tick);
    static bool TraceThroughMoveFun(CharacterInfo& object, Fix64 time, Fix64Vector3& addPos, Fix64Vector3& rotate,
                                    bool tick);
    static bool TraceBulletParaMoveFun(CharacterInfo& object, Fix64 time, Fix64Vector3& addPos, Fix64Vector3& rotate,
                                       bool tick);
    static bool TraceParent(CharacterInfo& object, Fix64 time, Fix64Vector3& addPos, Fix64Vector3& rotate, bool tick);
    static bool LinkMoveFun(CharacterInfo& object, Fix64 time, Fix64Vector3& addPos, Fix64Vector3& rotate, bool tick);
    static bool LinkOnceMoveFun(CharacterInfo& object, Fix64 time, Fix64Vector3& addPos, Fix64Vector3& rotate,
                                bool tick);
    static bool SortLinkMoveFun(CharacterInfo& object, Fix64 time, Fix64Vector3& addPos, Fix64Vector3& rotate,
                                bool tick);
    /// Where a retracting beam's far end will be after `time`.
    Fix64Vector3 LinkMoveFun(Fix64 time) const;

    /// Position, speed, delays, offsets and the effect row stay until a launch overwrites them.
    void Reset() override;
    void Unlink() override;

private:
    static constexpr Fix64 DefaultApex{5};

    void SetUpFlight();
    void TraceBullet();
    void LinkBullet(std::uint8_t rotateX);
    void FixedPointBullet();
    void SetUpParabola();
    bool LoadEffect(std::string_view key);
    Fix64Vector3 BindOffset() const;
    CharacterInfo& ChainStart() const;

    bool CalDelay(bool tick, Fix64& time);
    bool FlyToward(const Fix64Vector3& destination, Fix64 time, Fix64Vector3& addPos, Fix64Vector3& rotate) const;
    Fix64Vector3 FollowTarget(bool tick);
    bool Retract(Fix64 time, Fix64Vector3& end) const;

    CharacterInfo* m_parent = nullptr;
    CharacterInfo* m_target = nullptr;
    Vantor::SkillType m_skillType = Vantor::SkillType::Normal;
    std::uint32_t m_skillPos = 0;
    std::uint32_t m_skillTimes = 0;
    std::int32_t m_index = 0;
    std::shared_ptr<SkillTexts> m_data;
    std::shared_ptr<SkillFixes> m_fixData;
    const CfgSkillEffect* m_effectData = nullptr;
    std::uint8_t m_traceAlways = 0;
    std::uint8_t m_triggerType = 0;
    std::uint8_t m_traceThrough = 0;
    bool m_outScene = false;
    Fix64Vector3 m_targetPos;
    std::uint32_t m_removeFrame = 0;
    Fix64Vector3 m_offset;
    Fix64Vector3 m_targetOffset;
    Fix64 m_tickDelay;
    Fix64 m_showDelay;
    Fix64 m_paraDis;
    Fix64 m_paraCenter;
    Fix64 m_paraA;
    Fix64 m_paraHeight = DefaultApex;
};

} // namespace Vantor
