/*
 * Turns the statements of a skill script into trigger objects. A table pairs keywords with factory
 * makers, and `RegisterKeywords` puts them into the manager's map. `SkillTrigerList` then asks the
 * single manager for a trigger for each statement of a function body. Registration has to come
 * first, because a statement whose keyword is not in the map yields no trigger.
 */
#include "battle/skills/SkillTrigerManager.h"

#include "battle/skills/triggers/BulletDamageTriggers.h"
#include "battle/skills/triggers/BulletTriggers.h"
#include "battle/skills/triggers/DamageTriger.h"
#include "battle/skills/triggers/DashTriggers.h"
#include "battle/skills/triggers/FlowTriggers.h"
#include "battle/skills/triggers/MovementTriggers.h"
#include "battle/skills/triggers/PresentationTriggers.h"
#include "battle/skills/triggers/RepeatTriggers.h"
#include "battle/skills/triggers/ResourceTriggers.h"
#include "framework/script/SyntaxTree.h"

namespace Vantor {

namespace {

// Its address fits the plain function pointer in `Keyword`, so the table can be constant and no
// factory exists before registration.
template <class Triger>
std::unique_ptr<ISkillTrigerFactory> Factory() {
    return std::make_unique<SkillTrigerFactoryHelper<Triger>>();
}

struct Keyword {
    std::string_view name;
    std::unique_ptr<ISkillTrigerFactory> (*makeFactory)();
};

// Names are compared exactly, so a script has to write `stopallSortlinkbullet` with its capital S.
constexpr Keyword KeywordTable[] = {
    {"circle", Factory<CircleTrigger>},
    {"normaldamagecircle", Factory<NormalDamageCircleTrigger>},
    {"animation", Factory<AnimationTriger>},
    {"tracebullet", Factory<TraceBulletTriger>},
    {"fixedbullet", Factory<FixedPointBulletTriger>},
    {"stopbullet", Factory<StopBulletTriger>},
    {"stopalllinkoncebullet", Factory<StopAllLinkOnceBulletTriger>},
    {"stopallSortlinkbullet", Factory<StopAllSortLinkBulletTriger>},
    {"dudgealllinkbullet", Factory<DudgeAllLinkBulletTriger>},
    {"tracedamage", Factory<TraceDamageTriger>},
    {"damage", Factory<DamageTriger>},
    {"linkdamage", Factory<LinkDamageTriger>},
    {"skilleffect", Factory<SkillEffectTriger>},
    {"stopskilleffect", Factory<StopSkillEffectTriger>},
    {"normalskillmove", Factory<NormalSkillMoveTriger>},
    {"teleportskillmove", Factory<TeleportSkillMoveTriger>},
    {"moveskillmove", Factory<MoveSkillMoveTriger>},
    {"sprintskillmove", Factory<SprintSkillMoveTriger>},
    {"delay", Factory<DelayTriger>},
    {"preparedelay", Factory<PrepareDelayTriger>},
    {"stopskill", Factory<StopSkillTriger>},
    {"resetskill", Factory<ResetSkillTriger>},
    {"runback", Factory<RunBackTriger>},
    {"stopmove", Factory<StopMoveTriger>},
    {"addskillbuff", Factory<AddSkillBuffTriger>},
    {"removeskillbuff", Factory<RemoveSkillBuffTriger>},
    {"skillbloodsuck", Factory<SkillBloodSuckTrigger>},
    {"skillbloodcost", Factory<SkillBloodCostTrigger>},
    {"skillpower", Factory<SkillPowerTriger>},
    {"skilltimes", Factory<SkillTimesTriger>},
    {"skillanimation", Factory<SkillAnimationTrigger>},
    {"playaudio", Factory<PlayAudioTriger>},
    {"stopaudio", Factory<StopAudioTriger>},
    {"faceto", Factory<FaceToTrigger>},
    {"hidebody", Factory<HideBodyTriger>},
    {"summonobject", Factory<SummonObjectTrigger>},
};

} // namespace

SkillTrigerManager& SkillTrigerManager::Instance() {
    static SkillTrigerManager s_instance;
    return s_instance;
}

void SkillTrigerManager::RegisterKeywords() {
    // Threads that arrive during the first call wait until the whole table is in the map, so none
    // returns to a half-filled one.
    std::call_once(m_keywordsRegistered, [this] {
        for (const Keyword& keyword : KeywordTable) {
            RegisterTrigerFactory(keyword.name, keyword.makeFactory());
        }
    });
}

void SkillTrigerManager::RegisterTrigerFactory(std::string_view keyword, std::unique_ptr<ISkillTrigerFactory> factory) {
    // When the keyword is taken, nothing is replaced and the new factory is destroyed on return.
    // One registered before `RegisterKeywords` therefore takes precedence over the table.
    m_trigerFactories.try_emplace(std::string(keyword), std::move(factory));
}

std::vector<std::string> SkillTrigerManager::Keywords() const {
    std::vector<std::string> keywords;
    // The map is ordered, so the names come out sorted and not in table order.
    for (const auto& [keyword, factory] : m_trigerFactories) {
        keywords.push_back(keyword);
    }
    return keywords;
}

const ISkillTrigerFactory* SkillTrigerManager::GetFactory(std::string_view keyword) const {
    // The map's transparent comparison allows the search without building a string.
    const auto found = m_trigerFactories.find(keyword);
    return found == m_trigerFactories.end() ? nullptr : found->second.get();
}

std::unique_ptr<ISkillTriger> SkillTrigerManager::CreateTriger(const ISyntaxComponent& config) const {
    const ISkillTrigerFactory* factory = GetFactory(config.GetId());
    return factory ? factory->Create(config) : nullptr;
}

SkillTrigerList::SkillTrigerList(const FunctionData& function) {
    for (const SyntaxNode& statement : function.Statements()) {
        // Unknown statements are skipped without a message, so the list can be shorter than the
        // body. The rest keep the script's order.
        if (std::unique_ptr<ISkillTriger> triger = SkillTrigerManager::Instance().CreateTriger(*statement)) {
            push_back(std::move(triger));
        }
    }
}

// The base starts empty because owning pointers cannot be copied. Each trigger is cloned instead,
// in the same order, and the factory's `Clone` resets it, so the copy shares no trigger object
// with the source.
SkillTrigerList::SkillTrigerList(const SkillTrigerList& other) : vector() {
    reserve(other.size());
    for (const std::unique_ptr<ISkillTriger>& triger : other) {
        push_back(triger->Clone());
    }
}

} // namespace Vantor
