/*
 * Provides the battles that the traces run on: loads the sandbox's tables and scripts, builds a
 * series from a seed, and taps ultimates at fixed frames. The same seed has to give the same
 * series on each platform, so nothing here depends on time or on a library's distributions.
 */
#include "tests/battle/flow/support/SampleBattles.h"

#include "battle/skills/SkillConfigManager.h"
#include "battle/skills/SkillInfo.h"
#include "tables/managers/DBConfigManager.h"
#include "tests/support/Paths.h"

#include <random>

namespace Vantor {

namespace {

// Chosen by the seed modulo 17. Mode 1 stands at both ends, so it comes up twice in 17 seeds and
// the others once.
constexpr std::uint32_t Modes[] = {1,    2,    4,     32,    64,     128,     256,     512, 1024,
                                   2048, 8192, 16384, 32768, 262144, 1048576, 2097152, 1};
constexpr std::uint32_t PlainHeroes = 10;
constexpr std::uint32_t BossHero = 12;
constexpr std::uint32_t Cards = 5;
constexpr std::size_t SideSize = 6;
constexpr std::uint32_t FramesBetweenTaps = 7;

} // namespace

void LoadSampleData() {
    DBConfigManager::Instance().Restart();
    DBConfigManager::ResetAssetsPathNoHead(SourcePath("sandbox/content"));
    DBConfigManager::ReserPersistentDataPathNoHead(SourcePath("sandbox/content"));
    DBConfigManager::Instance().InitFightConfig();
    LoadSampleScripts();
}

void LoadSampleScripts() {
    SkillConfigManager::Instance().LoadSkillIfNotExist(1, SourcePath("sandbox/content/config/skilldsl/normal.dsl"));
}

const Sandbox::BattleCatalog& SampleCatalog() {
    // Built on the first call, and only once even when the threads of TraceSeededSeries arrive
    // together.
    static const Sandbox::BattleCatalog catalog;
    return catalog;
}

Series SeededSeries(std::uint32_t seed) {
    // The standard fixes this engine's numbers, though not those of its distributions.
    std::mt19937 random(seed);
    // Gives 1 to last, both included; last must not be 0. The draws share one engine, so an extra
    // draw changes all that follow it.
    const auto oneTo = [&](std::uint32_t last) { return static_cast<std::uint32_t>(random() % last + 1); };
    Sandbox::SeriesPlan plan;
    plan.mode = Modes[seed % std::size(Modes)];
    // From 16 to 60 seconds.
    plan.seconds = 15 + oneTo(45);
    plan.playerCamp = oneTo(2);
    plan.battles.resize(seed % 10 == 0 ? 3 : 1);
    for (std::size_t side = 0; side < 2; ++side) {
        // Runs one time less than the number drawn, so a side gets 0 to 2 cards.
        for (std::uint32_t count = oneTo(3); count > 1; --count) {
            plan.cards[side].push_back(oneTo(Cards));
        }
        plan.halos[side].assign(oneTo(2) - 1, 1);
        for (Sandbox::SeriesPlan::Lists& battle : plan.battles) {
            while (battle[side].size() < SideSize) {
                battle[side].push_back(oneTo(PlainHeroes));
            }
            // Replaces the six heroes after they were drawn, so the later draws do not depend on
            // the mode.
            if (plan.mode == FightModes::BossDamage && side == 1) {
                battle[side] = {BossHero};
            }
        }
    }
    Series series = SampleCatalog().Build(plan, oneTo(1'000'000'000));
    series.back().parameters.set_dwparam1(1);
    return series;
}

void TapUltimates(FightManage& fight) {
    // The frame just computed may have ended the battle. Otherwise frames 7, 14, 21 and so on
    // pass.
    if (fight.IsEnd() || fight.SyncTimeUtils().Frame() % FramesBetweenTaps != 0) {
        return;
    }
    for (const auto& fighter : fight.ShareCamp(FightCamp::Atk)) {
        if (const SkillInfo* ultimate = fighter->SkillStateInfo().BigSkillInfo();
            ultimate && ultimate->ActiveSkillState()) {
            fight.BigSkillManage().StarBigSkillDirectByOut(*fighter, ultimate->SkillId());
        }
    }
}

} // namespace Vantor
