// Loads the input as the skill scripts and runs a short battle of the sample skills with them.

#include "base/ScopeExit.h"
#include "battle/skills/SkillConfigManager.h"
#include "battle/skills/SkillTrigerManager.h"
#include "framework/script/ScriptableDataFile.h"
#include "tests/battle/skills/support/SkillBattle.h"

#include <algorithm>
#include <ctime>

using namespace Vantor;

namespace {

constexpr int Frames = 45;
constexpr int MaxMultipliedSteps = 3000;
constexpr std::size_t MaxDigits = 3;

/// A valid script may ask for billions of passes or bullets; such a battle is given up. The steps that a fighter's
/// own sections and handlers take are not counted, so a loop of the runner's still shows as a hang.
struct Budget {
    struct Spent {};

    int depth = 0;
    int steps = 0;
    std::clock_t start = std::clock();

    void Charge() {
        if (++steps > MaxMultipliedSteps || std::clock() - start > CLOCKS_PER_SEC) {
            throw Spent();
        }
    }
} budget;

class MeteredTriger final : public ISkillTriger {
public:
    explicit MeteredTriger(std::unique_ptr<ISkillTriger> inner) : m_inner(std::move(inner)) {}

    std::unique_ptr<ISkillTriger> Clone() const override { return std::make_unique<MeteredTriger>(m_inner->Clone()); }
    std::uint32_t GetStartTime() const override { return m_inner->GetStartTime(); }
    void Init(const ISyntaxComponent& config) override { m_inner->Init(config); }
    void Reset() override { m_inner->Reset(); }

    bool Execute(CharacterInfo& sender, SkillInstance& instance, Fix64 delta, Fix64 curSectionTime) override {
        if (budget.depth > 0 || sender.AsBullet()) {
            budget.Charge();
        }
        ++budget.depth;
        const ScopeExit done([] { --budget.depth; });
        return m_inner->Execute(sender, instance, delta, curSectionTime);
    }

private:
    std::unique_ptr<ISkillTriger> m_inner;
};

class MeteredFactory final : public ISkillTrigerFactory {
public:
    explicit MeteredFactory(const ISkillTrigerFactory& inner) : m_inner(inner) {}

    std::unique_ptr<ISkillTriger> Create(const ISyntaxComponent& config) const override {
        return std::make_unique<MeteredTriger>(m_inner.Create(config));
    }

private:
    const ISkillTrigerFactory& m_inner;
};

SkillBattle* NewBattle() {
    static SkillTrigerManager plain;
    plain.RegisterKeywords();
    for (const std::string& keyword : plain.Keywords()) {
        SkillTrigerManager::Instance().RegisterTrigerFactory(
            keyword, std::make_unique<MeteredFactory>(*plain.GetFactory(keyword)));
    }
    return new SkillBattle(SourcePath("sandbox/content"));
}

/// Cuts every number but a script's id, since the passes of one trigger cannot be metered.
std::string WithSmallNumbers(std::string_view text) {
    std::string result;
    std::size_t digits = 0;
    bool isId = false;
    for (const char c : text) {
        isId = digits == 0 ? result.ends_with("\nskill(") : isId;
        digits = IsAsciiDigit(c) ? digits + 1 : 0;
        if (digits <= MaxDigits || isId) {
            result += c;
        }
    }
    return result;
}

/// Six fighters each begin with one of the sample skills, and then fight on by themselves.
void Fight(SkillBattle& battle, std::size_t variant) {
    constexpr std::uint32_t Skills[] = {201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 212, 301, 302, 303, 304};
    battle.random.SetSeed(static_cast<std::int32_t>(variant % 5) * 54321, false);
    UserList fighters;
    for (std::uint32_t i = 0; i < 6; ++i) {
        const bool attacks = i % 2 == 0;
        UserInfo& fighter = battle.AddFighter({.id = 101 + i,
                                               .camp = attacks ? FightCamp::Atk : FightCamp::Def,
                                               .at = At(i, attacks ? 2 : -2),
                                               .hp = 400});
        for (const std::uint32_t id : {Skills[(variant + i * 4) % std::size(Skills)], 101 + i / 3, 211U}) {
            battle.AddSkill(fighter, {.ID = id});
        }
        fighters.push_back(&fighter);
    }
    for (std::size_t i = 0; i < fighters.size(); ++i) {
        UserInfo& fighter = *fighters[i];
        battle.Cast(fighter, *fighter.SkillStateInfo().GetSkillByPos(1),
                    {fighters[(i + 1) % 6], fighters[(i + 3) % 6]});
    }
    battle.usesAi = true;
    battle.Step(Frames);
}

} // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

/// Most changes break the syntax, and the parser has a fuzzer of its own.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned) {
    constexpr int Attempts = 10;
    const std::vector<std::uint8_t> original(data, data + size);
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        std::ranges::copy(original, data);
        size = LLVMFuzzerMutate(data, original.size(), maxSize);
        if (ScriptableDataFile().LoadFromString({reinterpret_cast<const char*>(data), size}, "fuzz.dsl")) {
            break;
        }
    }
    return size;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static SkillBattle* const battle = NewBattle();
    if (SkillBattle::LoadScripts(WithSmallNumbers({reinterpret_cast<const char*>(data), size}))) {
        // The sample fills in the scripts that the input lacks; it is read once, since reading it took as long as
        // the battle.
        static const auto* const sample = [] {
            auto* file = new ScriptableDataFile();
            file->Load(SkillConfigManager::ScriptPath());
            return file;
        }();
        SkillConfigManager::Instance().Load(*sample);
        budget = {};
        try {
            Fight(*battle, size);
        } catch (const Budget::Spent&) {
            // Nothing is wrong with a battle that only asks for too much.
        }
    }
    // All that the input made goes with it: memory left over from one input to the next makes every run look like
    // a leak, and each is then run twice over.
    battle->Clear();
    battle->trace.Clear();
    battle->log.Take();
    SkillConfigManager::Instance().Clear();
    return 0;
}
