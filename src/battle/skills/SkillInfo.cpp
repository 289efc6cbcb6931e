/*
 * Fills a skill record from its table rows and strips it of a battle's leftovers. `Init` takes the
 * base row and resets the state of use; `InitDisplayData` must come after it, since it works from
 * `m_data`, and turns the display row into one dictionary of texts and one of fixed-point values.
 * The parsed columns come through `DisplayRowCache`, and a `BadColumn` that reaches
 * `InitDisplayData` is logged there and empties both dictionaries. `LeaveBattle` cuts the ties to
 * targets, other skills and listeners, and its result tells whether the record can be used again.
 */
#include "battle/skills/SkillInfo.h"

#include "base/Numbers.h"
#include "battle/skills/DisplayRowCache.h"
#include "framework/log/front/LogSystem.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/records/SkillDisplayTable.h"
#include "tables/records/SkillTables.h"

namespace Vantor {

namespace {

/// Names a display column that is missing, repeated or no number.
struct BadColumn {
    // A view, so it must name text that outlives the throw; the titles passed here are string
    // literals.
    std::string_view title;
};

constexpr std::string_view StateSignalName = "SetStateSignal";

struct FixedColumn {
    std::string_view title;
    // The table holds thousandths: 250 is stored as 0.25.
    bool isPerMille = false;
};

constexpr FixedColumn FixedColumns[] = {
    {"TriggerTime"},  {"TriggerDelay"},       {"TriggerParam1"},   {"TriggerParam2"},       {"CritParam", true},
    {"Crit", true},   {"CritOddsParam"},      {"CritOdds"},        {"DamagePower"},         {"DamageCorrect", true},
    {"BloodSucking"}, {"BloodSucking2"},      {"TraceWidth"},      {"TraceDamageInterval"}, {"MoveParam"},
    {"MoveDis"},      {"DamageChange", true}, {"BloodCost", true},
};

// An absent column and a text that does not parse as `Whole` end alike, with the title in the
// exception so that the log can name the column.
template <class Whole = std::int32_t>
Whole ReadColumn(const SkillTexts& texts, std::string_view title) {
    const std::string* text = texts.TryGetValue(title);
    const std::optional<Whole> number = text ? ParseNumber<Whole>(*text) : std::nullopt;
    if (!number) {
        throw BadColumn{title};
    }
    return *number;
}

/// Numbers joined by "|". A lone 0 stands for none.
template <class Whole>
std::vector<Whole> ReadList(std::string_view text, std::uint32_t skillId) {
    std::vector<Whole> numbers;
    for (const std::string_view part : Split(text, '|', EmptyParts::Skip)) {
        // A part that does not parse is logged and left out while the rest still count: "3|x|5"
        // gives 3 and 5.
        if (const std::optional<Whole> number = ParseNumber<Whole>(part)) {
            numbers.push_back(*number);
        } else {
            LogSystem::Error("策划bug，技能数据错误{0}: \"{1}\" is no list of numbers", skillId, text);
        }
    }
    // Tested on the finished list, so "0" gives an empty one while "0|3" keeps its zero.
    if (numbers.size() == 1 && numbers.front() == 0) {
        numbers.clear();
    }
    return numbers;
}

// Id 0 means no effect and gives null without a search.
const CfgSkillEffect* FindEffect(const SkillTexts& texts, std::string_view title) {
    const auto id = ReadColumn<std::uint32_t>(texts, title);
    return id == 0 ? nullptr : DBConfigManager::Instance().cfgSkillEffectMgr().GetConfig(id);
}

// The table gives hundredths: an x of 150 under "TraceOffset" becomes "TraceOffsetX" with 1.5.
void AddOffset(SkillFixes& fixes, const std::string& name, int x, int y, int z) {
    fixes.Add(name + "X", Fix64(x) / Fix64::Hundred);
    fixes.Add(name + "Y", Fix64(y) / Fix64::Hundred);
    fixes.Add(name + "Z", Fix64(z) / Fix64::Hundred);
}

/// The power that a whole use gives its victims, by the skill's `Type`.
Fix64 FullHitPower(std::uint8_t type) {
    switch (type) {
    case 0:
        return Fix64(50);
    case 2:
        return Fix64(125);
    default:
        return Fix64(70);
    }
}

/// Whether each of "DamageTimes" hits gives only its share of the power.
bool SharesPowerAmongHits(SkillType type, const SkillTexts& texts) {
    // Only a `Move` skill reads "TraceDamage", so only there can a missing column throw.
    if (type == SkillType::Move) {
        const std::int32_t traceDamage = ReadColumn(texts, "TraceDamage");
        return traceDamage == 0 || traceDamage == 2;
    }
    return type == SkillType::Normal || type == SkillType::Teleport || type == SkillType::Link ||
           type == SkillType::LinkOnce;
}

} // namespace

void SkillInfo::Init(std::uint32_t skillId, std::uint32_t skillPos, const CfgSkillBase* data) {
    if (!data) {
        // Id 0 passes silently as no skill. With either id the record stays as it was, with
        // nothing reset.
        if (skillId != 0) {
            LogSystem::Error("策划bug，技能数据错误{0}", skillId);
        }
        return;
    }
    // These come first because later steps read them: `IsTriggeredAs` needs `m_data`, and `SetJob`
    // logs with `m_skillId`.
    m_skillId = skillId;
    m_skillPos = skillPos;
    m_data = data;
    m_markParam2 = data->MarkParam2;
    m_markNum = data->MarkNum;
    m_triggerDistance = Fix64(data->TriggerDistance);
    m_active = !IsTriggeredAs(SkillTriggerType::Replace);
    SetJob(data->MarkJob);
    m_signs = ReadList<std::uint8_t>(data->Sign, skillId);
    // Emptied in place, not replaced, so whoever still shares a dictionary sees its entries go.
    m_disPlaydata->Clear();
    m_fixCon->Clear();

    m_skillState = data->BeginCD == 0 ? SkillState::StandBy : SkillState::Begin;
    m_times = 0;
    m_countTime = {};
    m_animationIndex = 0;
    m_isAddedTimes = false;
    m_isRefuseAddTimes = false;
    m_addTimes = 0;
    m_replyPower = {};
    m_hitReplyPower = {};
    m_activeSkillState = false;
    m_activeSkillTargetPos = {};
    m_targetPos = {};
    m_curSortLinkIndex = 0;
    LeaveBattle();
}

bool SkillInfo::LeaveBattle() {
    m_targets.clear();
    m_activeSkillTargets = nullptr;
    m_moveTarget = nullptr;
    m_replaceSkill = nullptr;
    m_parentSkill = nullptr;
    m_replaceBuff = {};
    // Looks only for a signal that exists already, so leaving a battle does not create one.
    Signal<bool>* signal = AskedStateSignal();
    if (signal) {
        signal->RemoveAllListener();
    }
    // A count of 1 is the record's own hold. With a higher one, somebody outside would see the
    // next battle's data, since `Init` goes on using the same objects.
    return m_disPlaydata.use_count() == 1 && m_fixCon.use_count() == 1 &&
           (!signal || signal->weak_from_this().use_count() == 1);
}

SkillType SkillInfo::DisplayType() const {
    return static_cast<SkillType>(m_data->DisplayType);
}

bool SkillInfo::IsTriggeredAs(SkillTriggerType type) const {
    return static_cast<SkillTriggerType>(m_data->TriggerType) == type;
}

bool SkillInfo::IsUsedUp() const {
    // A `MaxTimes` of 0 is no limit; with 3, the skill is used up once `m_times` reaches 3.
    return m_data->MaxTimes != 0 && m_times >= m_data->MaxTimes;
}

void SkillInfo::SetJob(std::string_view text) {
    m_jobs = ReadList<std::uint32_t>(text, m_skillId);
}

void SkillInfo::InitDisplayData(const CfgDymaicTabItem1KeyMgr* displayTable) {
    // Set before the display row is read, because `ParseDisplayRow` writes these lengths into the
    // fixed values, and kept even when there is no row. `m_cd` leaves the cooling out: 200 to
    // prepare and 800 to act give 1000, whatever `CoolCD` is.
    m_prepareCD = Fix64(m_data->PrepareCD);
    m_actionCD = Fix64(m_data->ActionCD);
    m_coolCD = Fix64(m_data->CoolCD);
    m_oldCoolCD = m_coolCD;
    m_cd = m_prepareCD + m_actionCD;

    const CfgDymaicTabItem1Key* row = displayTable ? displayTable->GetConfig(m_data->DisplayID) : nullptr;
    if (!row) {
        // A `DisplayID` of 0 asks for no display data, so only another id that finds no row is
        // logged.
        if (m_data->DisplayID != 0) {
            LogSystem::Error("策划bug，技能展示数据错误{0}", m_data->DisplayID);
        }
        return;
    }
    try {
        const DisplayColumns& columns = ReadDisplayRow(*row);
        // Empty `powers` mean that the parse could not read them. Reading them again here throws
        // to the catch below, which logs this skill's id. Both powers are assigned only once both
        // are known.
        const ReplyPowers powers = columns.powers ? *columns.powers : ReadReplyPowers(*m_disPlaydata);
        m_replyPower = powers.reply;
        m_hitReplyPower = powers.hit;
    } catch (const BadColumn& column) {
        LogSystem::Error("策划bug，技能展示数据错误{0}: skill {1}, column {2}", m_data->DisplayID, m_skillId,
                         column.title);
        // If only the powers failed, the dictionaries are already filled, so they are emptied to
        // leave no half-read row behind. The phase lengths stay.
        m_disPlaydata->Clear();
        m_fixCon->Clear();
    }
}

const DisplayColumns& SkillInfo::ReadDisplayRow(const CfgDymaicTabItem1Key& row) {
    // The results are assigned into the objects that the pointers already refer to, so holders of
    // `DisplayData` and `FixCon` see the new entries.
    const DisplayColumns& columns = DisplayRowCache::Get(*m_data, row, [&] { return ParseDisplayRow(row); });
    *m_disPlaydata = columns.texts;
    *m_fixCon = columns.fixes;
    return columns;
}

DisplayColumns SkillInfo::ParseDisplayRow(const CfgDymaicTabItem1Key& row) const {
    DisplayColumns columns;
    SkillTexts& texts = columns.texts;
    for (const auto& [title, text] : row.ObjDic()) {
        texts.Add(title, text);
    }
    // The display row's own columns are in by now, so one that already uses a title added below
    // counts as repeated and fails the whole row.
    const auto addSkillColumn = [&](std::string_view title, std::string text) {
        if (!texts.Add(std::string(title), std::move(text))) {
            throw BadColumn{title};
        }
    };
    addSkillColumn("MoveType", std::to_string(m_data->MoveType));
    addSkillColumn("TriggerTimes", std::to_string(m_data->TriggerTimes));
    addSkillColumn("Status", std::to_string(m_data->Status));
    addSkillColumn("StatusPer", std::to_string(m_data->StatusPer));
    addSkillColumn("TriggerInterVal", m_data->TriggerInterVal);
    addSkillColumn("ConnectSkill", std::to_string(m_data->ConnectSkill));

    for (const auto& [title, isPerMille] : FixedColumns) {
        // A chain lists one power for each link.
        if (title == "DamagePower" && DisplayType() == SkillType::SortLink) {
            continue;
        }
        const Fix64 value(ReadColumn(texts, title));
        columns.fixes.Add(std::string(title), isPerMille ? value / Fix64::Thousand : value);
    }
    // All of these follow from the two rows, so each pair is read once for all battles.
    columns.fixes.Add("PrepareCD", m_prepareCD);
    columns.fixes.Add("ActionCD", m_actionCD);
    columns.fixes.Add("CD", m_cd);
    InitEffectData(columns);
    // A missing column is reported by the skill that reads the powers itself.
    try {
        columns.powers = ReadReplyPowers(texts);
    } catch (const BadColumn&) {
        columns.powers.reset();
    }
    return columns;
}

void SkillInfo::InitEffectData(DisplayColumns& columns) {
    // Without an effect the offset keys are left out, not set to zero. A missing "TriggerEffect"
    // or "TraceEffect" column still throws.
    if (const CfgSkillEffect* effect = FindEffect(columns.texts, "TriggerEffect")) {
        AddOffset(columns.fixes, "TriggerTargetOffset", effect->TargetOffsetPosX, effect->TargetOffsetPosY,
                  effect->TargetOffsetPosZ);
    }
    if (const CfgSkillEffect* effect = FindEffect(columns.texts, "TraceEffect")) {
        AddOffset(columns.fixes, "TraceOffset", effect->OffsetPosX, effect->OffsetPosY, effect->OffsetPosZ);
        AddOffset(columns.fixes, "TraceTargetOffset", effect->TargetOffsetPosX, effect->TargetOffsetPosY,
                  effect->TargetOffsetPosZ);
    }
}

ReplyPowers SkillInfo::ReadReplyPowers(const SkillTexts& texts) const {
    constexpr Fix64 FullReplyPower(70);
    // 1000 in the column is full power. For a `Normal` skill of `Type` 0 with 1000 in both
    // columns, `TriggerTimes` 2 and "DamageTimes" 5, a hit gives the user 70 / 2 / 5 = 7 and the
    // victim 50 / 2 / 5 = 5.
    Fix64 reply = (Fix64(ReadColumn(texts, "ReplyPower")) / Fix64::Thousand) * FullReplyPower;
    Fix64 hit = (Fix64(ReadColumn(texts, "HitReplyPower")) / Fix64::Thousand) * FullHitPower(m_data->Type);
    const auto shareAmong = [&](Fix64 parts) {
        // A count of 0 leaves the powers whole instead of dividing by zero.
        if (parts != Fix64::Zero) {
            reply /= parts;
            hit /= parts;
        }
    };
    // Read whether or not it is used below, so a row without "DamageTimes" throws for every skill
    // type.
    const Fix64 damageTimes(ReadColumn(texts, "DamageTimes"));
    shareAmong(Fix64(m_data->TriggerTimes));
    if (SharesPowerAmongHits(DisplayType(), texts)) {
        shareAmong(damageTimes);
    }
    return {reply, hit};
}

void SkillInfo::SetActiveSkillState(bool state, const TargetList* targets, Fix64Vector3 targetPos) {
    // Stored before the signal goes out, so that a listener reading them gets the new values. Each
    // call dispatches, even with an unchanged state. The list must live until the next call or
    // `LeaveBattle`.
    m_activeSkillState = state;
    m_activeSkillTargets = targets;
    m_activeSkillTargetPos = targetPos;
    if (Signal<bool>* signal = AskedStateSignal()) {
        signal->Dispatch(state);
    }
}

Signal<bool>& SkillInfo::SetStateSignal() {
    if (!m_setStateSignal) {
        m_setStateSignal = &getSignal<bool>(StateSignalName);
    }
    return *m_setStateSignal;
}

Signal<bool>* SkillInfo::AskedStateSignal() {
    // The signal may have been asked for by name through the base class, so a null pointer alone
    // does not prove that it is missing.
    if (!m_setStateSignal && HasSignals() && FindSignal(StateSignalName)) {
        return &SetStateSignal();
    }
    return m_setStateSignal;
}

} // namespace Vantor
