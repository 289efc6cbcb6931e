/*
 * Sets up a bullet from the two dictionaries of its skill and enters it in the battle. Star stores
 * the launch data, and SetUpFlight then picks by skill type the routine that reads the parameters,
 * places the bullet and installs one of the move functions. Only after that do the bullet manager,
 * the show manager and the skill controller hear of it, so they meet a placed bullet. A missing or
 * unreadable parameter leaves the set-up by an exception that Star catches and logs. Stop takes
 * the bullet out of the show and the skill, while Reset and Unlink clear it.
 */
#include "battle/model/BulletInfo.h"

#include "base/Numbers.h"
#include "battle/model/IShowActionManager.h"
#include "battle/model/ISkillController.h"
#include "battle/model/MoveHelper.h"
#include "battle/model/SceneContextInfo.h"
#include "battle/skills/SkillInfo.h"
#include "framework/log/front/LogSystem.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/records/SkillTables.h"

namespace Vantor {

namespace {

/// The values of "TraceAlways". A shot lobs with 2 or 3; a placed bullet flies off with 2.
enum Flight : std::uint8_t { Following = 1, Lobbed = 2, Launched = 2, LobbedToo = 3 };
enum TargetBind { Head = 1, Chest = 2 };
constexpr std::uint8_t OwnerBoundTriggerType = 3;

using OffsetKeys = std::array<std::string_view, 3>;
constexpr OffsetKeys LaunchOffset{"TraceOffsetX", "TraceOffsetY", "TraceOffsetZ"};
constexpr OffsetKeys HitOffset{"TraceTargetOffsetX", "TraceTargetOffsetY", "TraceTargetOffsetZ"};
constexpr OffsetKeys PlacedOffset{"TriggerTargetOffsetX", "TriggerTargetOffsetY", "TriggerTargetOffsetZ"};

/// Ends a flight's set-up before it has installed a move function.
struct BadParameter {
    std::string_view key;
};

/// Where each key that a launch reads stood last in this thread's dictionaries. The keys are literals: their text at
/// one address names them.
KeyPlace& LaunchKeyPlace(std::string_view key) {
    // Adding a new key can move the entries, so a returned reference is good only until the next
    // unknown key; the readers below use it at once.
    thread_local std::vector<std::pair<std::string_view, KeyPlace>> places;
    for (auto& [name, place] : places) {
        if (name.data() == key.data() && name.size() == key.size()) {
            return place;
        }
    }
    return places.emplace_back(key, KeyPlace()).second;
}

template <class Number>
Number ReadNumber(const SkillTexts* data, std::string_view key) {
    // A null dictionary, a missing key and a text that is no number all end in the same exception.
    const std::string* text = data ? data->TryGetValue(key, LaunchKeyPlace(key)) : nullptr;
    if (const auto number = text ? ParseNumber<Number>(*text) : std::nullopt) {
        return *number;
    }
    throw BadParameter{key};
}

Fix64Vector3 ReadOffset(const SkillFixes* fixData, const OffsetKeys& keys, const CharacterInfo& scaledBy) {
    const auto read = [&](std::string_view key) {
        if (const Fix64* value = fixData ? fixData->TryGetValue(key, LaunchKeyPlace(key)) : nullptr) {
            return *value;
        }
        throw BadParameter{key};
    };
    // The braces fix the order of reading, so with several keys missing the X key is the one
    // reported. The offset grows with the fighter: 2 at a scale of 1.5 becomes 3.
    return Fix64Vector3{read(keys[0]), read(keys[1]), read(keys[2])} * scaledBy.Scale();
}

// Serves the log messages; 0 stands for a fighter without a controller or a current skill.
std::uint32_t CurrentSkillId(const CharacterInfo& fighter) {
    const SkillInfo* skill = fighter.SkillController() ? fighter.SkillController()->GetCurSkill() : nullptr;
    return skill ? skill->SkillId() : 0;
}

} // namespace

void BulletInfo::Star(std::int32_t index, CharacterInfo& parent, CharacterInfo* target, Fix64Vector3 targetPos,
                      Vantor::SkillType skillType, std::uint32_t skillPos, std::uint32_t skillTimes,
                      std::shared_ptr<SkillTexts> data, std::shared_ptr<SkillFixes> fixData) {
    m_index = index;
    m_parent = &parent;
    m_target = target;
    m_targetPos = targetPos;
    m_skillType = skillType;
    m_skillPos = skillPos;
    m_skillTimes = skillTimes;
    m_data = std::move(data);
    m_fixData = std::move(fixData);
    // The bullet shares its parent's random helper, show manager and camp, so these are set before
    // the flight that may use them.
    SetRandomHelper(parent.RandomHelper());
    SetShowActionManager(parent.ShowActionManager());
    SetCampId(parent.CampId());
    BaseProperty().SetHpMax(OT_Absolute, Fix64::One);
    BaseProperty().SetHp(OT_Absolute, Fix64::One, 0, nullptr);

    try {
        // After a bad parameter the bullet is still entered below, with whatever was set up to
        // that point.
        SetUpFlight();
    } catch (const BadParameter& bad) {
        LogSystem::Error("Bullet parameter {0} is missing or no number, skill {1}", bad.key, CurrentSkillId(parent));
    }
    // Must follow the set-up: TraceBullet writes the speed to the base property, while the move
    // functions read the actual one.
    BaseProperty().Clone(ActualProperty());

    if (SceneContextInfo* context = parent.BelongContextInfo()) {
        context->Characters().BulletMgr().AddSenderBullet(*this);
    }
    if (IShowActionManager* show = parent.ShowActionManager()) {
        show->AddBulletAction(*this, ShowActionState::Add);
    }
    if (ISkillController* controller = parent.SkillController()) {
        controller->StartBulletSkill(*this);
    }
}

void BulletInfo::Stop() {
    // The move is stopped even for a bullet without a parent, as it is after Unlink.
    MoveHelper::StopMove(*this);
    if (!m_parent) {
        return;
    }
    if (IShowActionManager* show = m_parent->ShowActionManager()) {
        show->AddBulletAction(*this, ShowActionState::Remove);
    }
    if (ISkillController* controller = m_parent->SkillController()) {
        controller->InterruptBulletSkill(*this);
    }
}

bool BulletInfo::IsOwnerBound() const {
    // The skill type has to be checked too, since Reset leaves m_triggerType as it was and the
    // trace and link routines do not set it.
    return m_skillType == Vantor::SkillType::FixedPoint && m_triggerType == OwnerBoundTriggerType;
}

void BulletInfo::Reset() {
    CharacterInfo::Reset();
    m_removeFrame = 0;
    m_outScene = false;
    m_traceAlways = 0;
    // SetUpParabola only ever raises the apex, so without this a high lob would carry over to the
    // bullet's next use.
    m_paraHeight = DefaultApex;
    m_traceThrough = 0;
}

void BulletInfo::Unlink() {
    CharacterInfo::Unlink();
    m_parent = nullptr;
    m_target = nullptr;
    // Gives up this bullet's share only; a script run that holds the dictionaries keeps them.
    m_data.reset();
    m_fixData.reset();
}

void BulletInfo::SetUpFlight() {
    // Read before the type is looked at, so the key is required even for a type that gets no move
    // function.
    m_traceAlways = ReadNumber<std::uint8_t>(m_data.get(), "TraceAlways");
    switch (m_skillType) {
    case Vantor::SkillType::Trace:
    case Vantor::SkillType::BuffTrace:
        TraceBullet();
        break;
    case Vantor::SkillType::Link:
    case Vantor::SkillType::LinkOnce:
    case Vantor::SkillType::SortLink:
        LinkBullet(ReadNumber<std::uint8_t>(m_data.get(), "RotateX"));
        break;
    case Vantor::SkillType::FixedPoint:
        FixedPointBullet();
        break;
    default:
        break;
    }
}

void BulletInfo::TraceBullet() {
    // Both countdowns start equal; CalDelay then lowers the one for ticks and the one for previews
    // on their own.
    m_tickDelay = m_showDelay = Fix64(ReadNumber<std::int32_t>(m_data.get(), "TraceDelay"));
    if (!LoadEffect("TraceEffect")) {
        return;
    }
    const Fix64 speed(ReadNumber<std::int32_t>(m_data.get(), "TraceSpeed"));
    // A table speed of 20000 becomes 2.
    BaseProperty().SetMoveSpeed(OT_Absolute, speed / (Fix64::Thousand * Fix64::Ten));
    const SceneContextInfo* context = m_parent->BelongContextInfo();
    // In a normal boss fight the key is not read at all, so its absence is no error there.
    m_traceThrough =
        context && context->IsNormalBossFight() ? 0 : ReadNumber<std::uint8_t>(m_data.get(), "TraceThrough");

    const Fix64Vector3 start = m_parent->PointAt(ReadOffset(m_fixData.get(), LaunchOffset, *m_parent));
    // BindOffset reads m_effectData, so LoadEffect must have succeeded before. A link scales this
    // offset by its target, a shot by its parent.
    m_targetOffset = ReadOffset(m_fixData.get(), HitOffset, *m_parent) + BindOffset();
    m_targetPos = m_target ? m_target->PointAt(m_targetOffset) : m_targetPos + m_targetOffset;

    // A destination between the parent and its muzzle would be shot at backwards.
    const Fix64Vector3 fromStart = m_targetPos - start;
    // The sign of the ground dot product tells whether both look the same way. With the parent at
    // Z 0, the muzzle at 2 and the destination at 1 it is -1 * 1, so the bullet starts at the
    // parent; a destination at 5 gives 3 * 5 and keeps the muzzle.
    const Fix64Vector3 fromParent = m_targetPos - m_parent->Position();
    const bool inFront = fromStart.X * fromParent.X + fromStart.Z * fromParent.Z > Fix64::Zero;
    MovementStateInfo().SetPosition(inFront ? start : m_parent->Position());
    // The direction is taken from the bullet's position, which therefore has to be set first.
    MoveHelper::FaceTo(*this, m_targetPos, false, true);

    if (m_traceAlways == Lobbed || m_traceAlways == LobbedToo) {
        SetUpParabola();
        MovementStateInfo().WalkFun = TraceBulletParaMoveFun;
    } else {
        // A following shot without a target flies to the fixed point instead, as
        // TraceTargetMoveFun needs a target at each step.
        MovementStateInfo().WalkFun = m_traceAlways == Following && m_target ? TraceTargetMoveFun : TraceBulletMoveFun;
    }
}

void BulletInfo::SetUpParabola() {
    constexpr Fix64 Clearance{4};
    const Fix64Vector3& start = Position();
    m_paraDis = Fix64Vector3::Distance(start.OnGround(), m_targetPos.OnGround()) / Fix64::Two;
    // Start and target share one ground point. The curve stays unset, and TraceBulletParaMoveFun
    // ends such a flight before it would use it.
    if (m_paraDis <= Fix64::Zero) {
        return;
    }
    // The apex lies at least 4 above the higher end, which keeps `rise` positive and `fall`
    // negative.
    m_paraHeight = std::max(m_paraHeight, std::max(m_targetPos.Y, start.Y) + Clearance);
    const Fix64 rise = m_paraHeight - start.Y;
    const Fix64 fall = m_targetPos.Y - start.Y - rise;
    m_paraCenter = Fix64::Zero;
    if (fall != Fix64::Zero) {
        // Height falls with the square of the distance from the apex, so the root gives the ratio
        // of the runs on both sides. From height 0 to 5 with an apex of 9, rise is 9 and fall -4,
        // hence 1.5; a half distance of 5 puts the apex at 0.5 * 5 / 2.5 = 1 past the middle.
        const Fix64 ratio = Fix64::Sqrt(-rise / fall);
        m_paraCenter = (ratio - Fix64::One) * m_paraDis / (Fix64::One + ratio);
    }
    const Fix64 runSquare = Square(-m_paraDis - m_paraCenter);
    // In that example the run up is 6 and the factor -9 / 36 = -0.25; at the target, 4 past the
    // apex, the height is 9 - 4 = 5 as wanted.
    m_paraA = runSquare == Fix64::Zero ? Fix64::Zero : -rise / runSquare;
}

void BulletInfo::LinkBullet(std::uint8_t rotateX) {
    if (!LoadEffect("TraceEffect")) {
        return;
    }
    const CharacterInfo& start = m_skillType == Vantor::SkillType::SortLink ? ChainStart() : *m_parent;
    // Only a beam that leaves the parent itself uses the launch offset.
    if (&start == m_parent) {
        m_offset = ReadOffset(m_fixData.get(), LaunchOffset, start);
        MovementStateInfo().SetPosition(start.PointAt(m_offset));
    }
    if (m_target) {
        m_targetOffset = ReadOffset(m_fixData.get(), HitOffset, *m_target) + BindOffset();
        m_targetPos = m_target->PointAt(m_targetOffset);
        if (&start != m_parent) {
            // A later link of a chain leaves its starting fighter at the offset at which it meets
            // the target. SortLinkMoveFun uses m_offset again at each step.
            m_offset = m_targetOffset;
            MovementStateInfo().SetPosition(start.PointAt(m_offset));
        }
    } else {
        // The set-up goes on after the log, and the installed move function ends the beam at its
        // first step.
        LogSystem::Error("策划bug， link类的飞行道具目标不能为空");
    }
    MoveHelper::FaceTo(*this, m_targetPos, false, rotateX == 0);

    if (m_skillType == Vantor::SkillType::Link) {
        MovementStateInfo().WalkFun = LinkMoveFun;
    } else {
        MovementStateInfo().WalkFun = m_skillType == Vantor::SkillType::LinkOnce ? LinkOnceMoveFun : SortLinkMoveFun;
    }
}

void BulletInfo::FixedPointBullet() {
    if (!LoadEffect("TriggerEffect")) {
        return;
    }
    m_triggerType = ReadNumber<std::uint8_t>(m_data.get(), "TriggerType");
    m_targetOffset = ReadOffset(m_fixData.get(), PlacedOffset, *m_parent) + BindOffset();
    // A target counts with its ground position, so its own height does not lift the bullet; a
    // given point is taken as it is.
    m_targetPos = (m_target ? m_target->Position().OnGround() : m_targetPos) + m_targetOffset;
    MovementStateInfo().SetPosition(m_targetPos);
    if (!m_target && m_parent->CampId() == FightCamp::Atk) {
        MoveHelper::Face(*this, Fix64Vector3::Yaw(Fix64::HalfRound), false);
    }

    // Other values of TraceAlways, or following without a target, install no move function here.
    if (m_target && m_traceAlways == Following) {
        MovementStateInfo().WalkFun = TraceParent;
    } else if (m_traceAlways == Launched) {
        // m_targetOffset changes its meaning here: it becomes the destination itself, 100 further
        // along Z, which TracePointMoveFun flies to.
        m_targetOffset = m_targetPos + Fix64Vector3(Fix64::Zero, Fix64::Zero, Fix64::Hundred);
        MovementStateInfo().WalkFun = TracePointMoveFun;
    }
}

bool BulletInfo::LoadEffect(std::string_view key) {
    const auto id = ReadNumber<std::uint32_t>(m_data.get(), key);
    m_effectData = DBConfigManager::Instance().cfgSkillEffectMgr().GetConfig(id);
    // The callers stop at false, before BindOffset would read the missing record, and so install
    // no move function.
    if (!m_effectData) {
        LogSystem::Error("CfgSkillEffect 表找不到对应id{0}技能id{1}", id, CurrentSkillId(*m_parent));
    }
    return m_effectData != nullptr;
}

// Expects a loaded effect. Without a target, or with another bind value, nothing is added.
Fix64Vector3 BulletInfo::BindOffset() const {
    if (m_target && m_effectData->TargetBind == Chest) {
        return m_target->ChestOffset();
    }
    return m_target && m_effectData->TargetBind == Head ? m_target->HeadOffset() : Fix64Vector3::Zero;
}

CharacterInfo& BulletInfo::ChainStart() const {
    CharacterInfo* start = MovementStateInfo().SortLinkTarget();
    // Without a fighter set as the chain's start, the beam begins at the parent.
    return start ? *start : *m_parent;
}

} // namespace Vantor
