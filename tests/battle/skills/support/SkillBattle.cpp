/*
 * Builds and steps a battle in which skills run from scripts. Scripts come as text, get sample
 * calls pasted in for their "$" names and go into the process-wide SkillConfigManager, which the
 * destructor empties again. OnFighterAdded gives each fighter the controller that Cast and Step
 * rely on. Step moves the clock first and takes in the frame's summons near its end, while an
 * ultimate caster cuts the frame down to its own share.
 */
#include "tests/battle/skills/support/SkillBattle.h"

#include "base/Files.h"
#include "battle/model/WalkStep.h"
#include "battle/model/ai/AiSystem.h"
#include "battle/skills/SkillConfigManager.h"
#include "framework/script/ScriptableDataFile.h"

namespace Vantor {

// Noted before the base class handles it, so the record holds the value as raised. The data is
// copied out and does not depend on the caller's storage.
void WatchedBuffSystem::TriggerCorrect(CharacterInfo& sender, CorrectEvent type, CorrectValue& value,
                                       CorrectData data) {
    events.push_back({&sender, type, value, {data.begin(), data.end()}});
    BuffSystem::TriggerCorrect(sender, type, value, data);
}

SkillBattle::SkillBattle() {
    Join();
}

SkillBattle::SkillBattle(const std::string& folder) : BattleWorld(folder) {
    Join();
}

// The context belongs to the base class and would outlive runner and buffs. Clear resets it here,
// while both still exist.
SkillBattle::~SkillBattle() {
    Clear();
    SkillConfigManager::Instance().Clear();
}

// Must run before the first AddFighter, because a fighter takes the buffSystem pointer when it is
// added. The seed replaces the 1 set by the base constructor.
void SkillBattle::Join() {
    buffSystem = &buffs;
    runner.Init();
    // Small seeds begin with a draw of 0, which wards the first hit.
    random.SetSeed(54321, true);
}

void SkillBattle::Clear() {
    runner.Reset();
    buffs.Reset();
    buffs.events.clear();
    shown.actions.clear();
    context.Reset(true);
}

std::string SkillBattle::SampleScripts() {
    return TryReadFile(SourcePath("sandbox/content/config/skilldsl/normal.dsl")).value();
}

namespace {

/// The sample's calls that a script may name as "$damage" and so on, found once: the sample is large.
const std::vector<std::pair<std::string, std::string>>& SampleCalls() {
    static const auto calls = [] {
        const std::string sample = SkillBattle::SampleScripts();
        std::vector<std::pair<std::string, std::string>> found;
        for (const std::string keyword : {"damage", "tracedamage", "linkdamage", "moveskillmove", "sprintskillmove"}) {
            // The leading space keeps "damage(" from matching inside "tracedamage(". The cut ends
            // with the first closing bracket: in " damage(1,2);" the bracket is at 11, so 12
            // characters are taken, space included.
            const std::size_t start = sample.find(" " + keyword + "(");
            found.emplace_back("$" + keyword, sample.substr(start, sample.find(')', start) + 1 - start));
        }
        return found;
    }();
    return calls;
}

} // namespace

bool SkillBattle::LoadScripts(std::string text) {
    for (const auto& [name, call] : SampleCalls()) {
        text = ReplaceAll(text, name, call);
    }
    ScriptableDataFile file;
    const bool parses = file.LoadFromString(text, "test.dsl");
    // Cleared even if the text did not parse, so scripts of an earlier load never linger. The
    // result tells only whether parsing worked.
    SkillConfigManager::Instance().Clear();
    SkillConfigManager::Instance().Load(file);
    return parses;
}

void SkillBattle::OnFighterAdded(UserInfo& fighter) {
    BattleHost& host = *this;
    fighter.SetSkillController(std::make_unique<SkillController>(fighter, host));
}

// The point counts only without targets; otherwise the skill starts at the first target's
// position.
void SkillBattle::Cast(UserInfo& fighter, SkillInfo& skill, const CharacterList& targets, Fix64Vector3 point) {
    TargetList list;
    for (CharacterInfo* target : targets) {
        list.push_back({target, {}});
    }
    fighter.SkillController()->SetCurSkill(&skill);
    fighter.SkillController()->StartSkill(list, targets.empty() ? point : targets.front()->Position(),
                                          fighter.CampId());
}

void SkillBattle::Step(int frames) {
    const Fix64 delta(FrameTime);
    const auto forEachActive = [this](auto&& visit) {
        Characters().UserMgr().ForEachUser([&](UserInfo& user) {
            if (!ultimateCaster || ultimateCaster == &user) {
                visit(user);
            }
        });
    };
    for (int frame = 0; frame < frames; ++frame) {
        // During an ultimate only the frame number rises; the clock itself gets no update.
        if (ultimateCaster) {
            clock.SetFrame(clock.Frame() + 1);
        } else {
            AdvanceClock();
        }
        forEachActive([&](UserInfo& user) {
            WalkStep::Step(user, delta);
            user.TickAttr(FrameTime);
        });
        if (!ultimateCaster) {
            for (BulletInfo* bullet : Bullets()) {
                WalkStep::Step(*bullet, delta);
            }
            forEachActive([&](UserInfo& user) { buffs.Tick(user, delta); });
        }
        forEachActive([&](UserInfo& user) { user.SkillController()->Tick(delta); });
        runner.Tick(delta, ultimateCaster);
        runner.TickRemove();
        runner.TickAdd();
        // The AI, buff removal, summons and the context's tick wait until the ultimate is over.
        if (ultimateCaster) {
            continue;
        }
        if (usesAi) {
            forEachActive([](UserInfo& user) {
                AiSystem().TickUser(user, FrameTime, AiTickAction::Normal);
                AiSystem().TickUser(user, FrameTime, AiTickAction::BuffSkill);
            });
        }
        runner.TickRemove();
        runner.TickAdd();
        buffs.TickRemove();
        StepSummons();
        context.Tick();
    }
}

void SkillBattle::StepSummons() {
    // The list is swapped for an empty one first, so a request made while fighters are being added
    // waits for the next call instead of disturbing this loop.
    for (const SummonObjectInfo& request : std::exchange(context.Summons(), {})) {
        UserInfo& summon = AddFighter({.id = Characters().BulletMgr().GenNextId(),
                                       .camp = request.Sender->CampId(),
                                       .at = request.Target->Position(),
                                       .summonId = request.SummonId});
        summon.SetSummonParent(request.Sender);
    }
}

} // namespace Vantor
