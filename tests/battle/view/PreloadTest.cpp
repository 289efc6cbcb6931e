#include "base/Format.h"
#include "battle/model/UserInfo.h"
#include "battle/skills/SkillInfo.h"
#include "battle/view/RenderGameObjectMgr.h"
#include "config/GameConfig.h"
#include "resources/loading/ResourceGroup.h"
#include "tables/records/SkillTables.h"
#include "tests/battle/view/ShownBattle.h"

namespace Vantor {
namespace {

using namespace testing;
using namespace Nimbus;

/// Resources of the sample package, one for each skill below.
const std::map<std::uint32_t, std::uint32_t> Resources{{101, 240001}, {201, 240002},  {301, 240003}, {401, 240004},
                                                       {102, 110103}, {202, 2000004}, {302, 220001}};

/// Sounds of the sample package: the hit sounds of skill 101, and those of its animation group.
constexpr std::uint32_t Thump = 2;
constexpr std::uint32_t Click = 5101;
constexpr std::uint32_t Chime = 1;
constexpr std::uint32_t Tune = 3;
/// Skill 101's animation group, and the model its effect stands for.
constexpr std::uint32_t AnimationGroup = 77;
constexpr std::uint32_t AttachedEffect = 7700;
constexpr std::uint32_t AttachedModel = 210000;

struct PreloadCase {
    std::uint32_t mode;
    int quality;
    /// The skills whose trigger effects are preloaded, in the group's order.
    std::vector<std::uint32_t> skills;
    /// Skill 101, which is handled first, has the rest of its resources behind its trigger effect.
    std::vector<std::uint32_t> after;
};

/// Hero 1, with skills of the types 0 to 3, against the boss, with types 0 to 2. Every sample skill has `Reload` 1,
/// so each one preloaded goes to the front. Each skill's trigger effect is one resource.
class Preload : public ShownBattle, public WithParamInterface<PreloadCase> {
protected:
    Preload() {
        const PreloadCase& test = GetParam();
        for (const auto& [skill, resource] : Resources) {
            tables.Add(CfgSkillEffect{.ID = skill * 10, .EffectID = resource});
        }
        tables.Add(CfgSkillEffect{.ID = AttachedEffect, .EffectID = AttachedModel},
                   CfgSkillAnimation{
                       .GroupId = AnimationGroup, .AttachEffect = AttachedEffect, .Audio1 = Chime, .Audio2 = Tune});
        RenderGameObjectMgr::Instance().ShowEffect = false;
        SetUp(test.mode, {1}, {12});
        world.SetIsImitateSceneSwitchComplete(true);
        // A boss fight waits for its dialogue; the fighters are made well before.
        world.StartGame();
        EXPECT_TRUE(RunUntil([&] { return world.GetAllFightCharacterList().size() == 2; }));
        for (NBFightCharacter* character : Visible()) {
            for (const auto& skill : character->Info()->SkillStateInfo().GetAllSkill()) {
                skill->DisplayData()->Clear();
                skill->DisplayData()->Add("TriggerEffect", std::to_string(skill->SkillId() * 10));
            }
            if (const auto* first = character->Info()->SkillStateInfo().GetAllSkill()[0].get();
                first->SkillId() == 101) {
                first->DisplayData()->Add("DamageAudio", Format("{0}|0|{1}", Thump, Click));
                first->DisplayData()->Add("AnimationGroupId1", std::to_string(AnimationGroup));
            }
        }
        quality = GameConfig::instance().SpecialEffectsQuality();
        GameConfig::instance().SetSpecialEffectsQuality(test.quality);
        world.SetResGroup(std::make_shared<ResourceGroup>());
    }
    ~Preload() override { GameConfig::instance().SetSpecialEffectsQuality(quality); }

    int quality = 0;
};

TEST_P(Preload, TheSkillsThatQualifyComeFirstTheLastAtTheFront) {
    world.PreLoadSkills();
    std::vector<std::uint32_t> loaded;
    for (const ResourcePtr& resource : world.ResGroup()->Resources()) {
        loaded.push_back(resource->AssetID);
    }
    std::vector<std::uint32_t> expected;
    for (const std::uint32_t skill : GetParam().skills) {
        expected.push_back(Resources.at(skill));
    }
    expected.insert(expected.end(), GetParam().after.begin(), GetParam().after.end());
    EXPECT_EQ(loaded, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Preload,
    Values(PreloadCase{4, 3, {302, 202, 102, 401, 301, 201, 101}, {Click, Thump, Tune, Chime, AttachedModel}},
           // No hit sounds.
           PreloadCase{4, 2, {302, 202, 102, 401, 301, 201, 101}, {Tune, Chime, AttachedModel}},
           // Only the boss keeps its other skills.
           PreloadCase{4, 1, {302, 202, 102, 301}, {}},
           // No sounds at all.
           PreloadCase{FightModes::Imitate, 3, {401, 201, 101}, {AttachedModel}},
           PreloadCase{FightModes::Imitate, 1, {}, {}}));

} // namespace
} // namespace Vantor
