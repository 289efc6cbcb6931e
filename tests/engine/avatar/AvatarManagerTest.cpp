/*
 * Checks how worn model ids turn into avatar parts, first as plain data and then on live scene
 * characters. The plain tests call BuildParts and compare the result, flattened by Describe, with
 * rows of expected values. The AvatarAssembly tests set a Wearer as the data of a SceneCharacter,
 * call one of the UpdateAvatar overloads and run frames until the parts have arrived. Await waits
 * for the handler an overload was given, while Settled polls the avatar itself.
 */
#include "engine/avatar/NBAvatarManager.h"
#include "tables/records/ModelTables.h"
#include "tests/engine/scene/SceneFixture.h"

namespace Nimbus {
namespace {

using namespace testing;
using namespace NBAvatarPartType;
using enum ESkeleton;

// A flat copy of the part fields that the table fixes. The parts themselves are held through
// pointers, so lists of them could not be compared or printed by value.
struct Expected {
    int type;
    std::uint32_t model;
    // Type of the part that this one hangs on. The body has None here unless a mount is worn, and
    // then it has MOUNT; head, back and hands name CLOTH with or without a mount.
    int tgtType;
    ESkeleton srcSke;
    ESkeleton tgtSke;
};

struct Worn {
    // An id of 0 means that nothing is worn in that slot, and the expected list then has no part
    // for it.
    std::uint32_t mount, head, back, lHand, rHand;
    std::vector<Expected> parts;
};

std::vector<Expected> Describe(const std::vector<PartDataPtr>& parts) {
    std::vector<Expected> described;
    for (const PartDataPtr& part : parts) {
        described.push_back({part->Type(), part->ModelID, part->TgtType, part->SrcSke, part->TgtSke});
        // The name is checked here against the part's type, so the rows need not carry it.
        EXPECT_EQ(part->PartName, Names().at(part->Type()));
    }
    return described;
}

// Comparing two vectors finds this operator through the namespace of Expected, so it has to stay
// in the same namespace as the struct.
bool operator==(const Expected& a, const Expected& b) {
    return std::tie(a.type, a.model, a.tgtType, a.srcSke, a.tgtSke) ==
           std::tie(b.type, b.model, b.tgtType, b.srcSke, b.tgtSke);
}

// GoogleTest finds this by the same kind of lookup and uses it to show the parts of a list that
// does not match. Skeletons print as their numbers.
void PrintTo(const Expected& e, std::ostream* out) {
    *out << "{" << e.type << ", " << e.model << ", " << e.tgtType << ", " << static_cast<int>(e.srcSke) << ", "
         << static_cast<int>(e.tgtSke) << "}";
}

TEST(AvatarParts, FollowTheWornModelsInTheirFixedOrderAndHangOnTheBody) {
    // In the second row mount 7 comes first and takes the place on eMainObject. The body then
    // changes from {None, eMainObject} to {MOUNT, eMountZuo}, while head 9 and right hand 11 still
    // hang on CLOTH.
    const std::vector<Worn> table{
        {0, 0, 0, 0, 0, {{CLOTH, 103, None, eMount, eMainObject}}},
        {7,
         9,
         0,
         0,
         11,
         {{MOUNT, 7, None, eMountZuo, eMainObject},
          {CLOTH, 103, MOUNT, eMount, eMountZuo},
          {HEAD, 9, CLOTH, eHeadPoint, eMainObject},
          {RHAND, 11, CLOTH, eRHandPoint, eMainObject}}},
        {0,
         43,
         57,
         61,
         73,
         {{CLOTH, 103, None, eMount, eMainObject},
          {HEAD, 43, CLOTH, eHeadPoint, eMainObject},
          {BACK, 57, CLOTH, eBone_Back, eMainObject},
          {LHAND, 61, CLOTH, eLHandPoint, eMainObject},
          {RHAND, 73, CLOTH, eRHandPoint, eMainObject}}},
        {29,
         0,
         31,
         37,
         0,
         {{MOUNT, 29, None, eMountZuo, eMainObject},
          {CLOTH, 103, MOUNT, eMount, eMountZuo},
          {BACK, 31, CLOTH, eBone_Back, eMainObject},
          {LHAND, 37, CLOTH, eLHandPoint, eMainObject}}},
    };
    const SkinInfoPtr body = NBSkinInfo::Create(103, 0);
    // Rows run twice, in turn, so that a build which changed a template shows in the next.
    for (int round = 0; round < 2; ++round) {
        for (const Worn& row : table) {
            EXPECT_EQ(Describe(NBAvatarManager::BuildParts(body, row.mount, row.head, row.back, row.lHand, row.rHand)),
                      row.parts)
                << "mount " << row.mount << ", head " << row.head;
        }
    }
    // Without a body there is nothing to hang parts on: the mount and the head are dropped too.
    EXPECT_THAT(NBAvatarManager::BuildParts(nullptr, 7, 9), IsEmpty());
}

TEST(AvatarParts, TheBodySharesItsSkinsMaterialMapAndOnlyTheBodyHasOne) {
    const SkinInfoPtr body = NBSkinInfo::Create(103, 17);
    const std::vector<PartDataPtr> parts = NBAvatarManager::BuildParts(body, 7, 9);
    // Mount 7 and head 9 give MOUNT, CLOTH, HEAD, so the body is at index 1. This must be an
    // ASSERT, as the indexing below would run past a shorter list.
    ASSERT_EQ(parts.size(), 3u);
    (*body->mats)["Obj_Skin"] = 23;
    (*body->mats)["Obj_Eyes"] = 5;
    // The skin's map was changed after the parts were built, so 23 in place of the 17 given to
    // Create can show up here only if the map is shared and not copied.
    EXPECT_EQ(parts[1]->Mats, body->mats);
    EXPECT_EQ(*parts[1]->Mats->Find("Obj_Skin"), 23u);
    EXPECT_EQ(*parts[1]->Mats->Find("Obj_Eyes"), 5u);
    // The other parts still have a map, just an empty one, so it can be read without a null check.
    EXPECT_TRUE(parts[0]->Mats->empty());
    EXPECT_TRUE(parts[2]->Mats->empty());
}

TEST(SkinInfo, StartsWithTheModelsOwnSkinAndTakesAMaterialOnlyWhenGiven) {
    const NBSkinInfo fresh;
    EXPECT_EQ(fresh.modelID, 0u);
    ASSERT_EQ(fresh.mats->size(), 1u);
    EXPECT_EQ(*fresh.mats->Find("Obj_Skin"), 0u);
    const SkinInfoPtr own = NBSkinInfo::Create(5, 0);
    EXPECT_EQ(own->modelID, 5u);
    EXPECT_EQ(own->SkinMatId(), 0u);
    const SkinInfoPtr red = NBSkinInfo::Create(5, 7);
    EXPECT_EQ(red->SkinMatId(), 7u);
    // The material given takes the one Obj_Skin entry; it does not add a second.
    EXPECT_EQ(red->mats->size(), 1u);
    red->mats->clear();
    // With the entry gone, SkinMatId falls back to 0, the same answer as for the model's own skin.
    EXPECT_EQ(red->SkinMatId(), 0u);
}

/// A game character as far as the assembler sees one.
class Wearer final : public Shared, public AvatarModelSource {
public:
    // A missing body is made on the first call and kept in ids, so later calls hand out the same
    // skin, and with it the same material map.
    AvatarModelIds AvatarModels() override {
        if (!ids.body) {
            ids.body = std::make_shared<NBSkinInfo>();
        }
        return ids;
    }

    AvatarModelIds ids;
};

class AvatarAssembly : public SceneFixture<EngineTest> {
protected:
    CharacterPtr Dressed(const std::shared_ptr<Wearer>& wearer) {
        CharacterPtr character = AddCharacter(4);
        character->SetData(Value(wearer));
        return character;
    }

    static std::vector<int> Types(const NBAvatar& avatar) {
        std::vector<int> types;
        for (const AvatarPartPtr& part : avatar.AvatarParts) {
            types.push_back(part->Apd()->Type());
        }
        return types;
    }

    // Gives 0 for a part that is absent as well as for the starting body, which has no model yet.
    // A test that must tell the two apart looks at Types too.
    static std::uint32_t ModelOf(const NBAvatar& avatar, int type) {
        const AvatarPartPtr part = avatar.GetPartByType(type);
        return part ? part->Apd()->ModelID : 0;
    }

    /// These overloads take no handler: wait for the body to arrive, then for the rest of the set.
    bool Settled(const NBAvatar& avatar) {
        // The model id shows that the starting body has been replaced. The thirty frames after it
        // run even when the wait has failed.
        const bool arrived = RunUntil([&] { return ModelOf(avatar, CLOTH) == Sample::Trainer && avatar.IsDone(); });
        RunFrames(30);
        return arrived;
    }

    bool Await(const std::function<void(NBAvatarManager::Loaded)>& build) {
        std::shared_ptr<NBAvatar> loaded;
        build([&](std::shared_ptr<NBAvatar> avatar) { loaded = std::move(avatar); });
        // A handler that is called with null counts as not having arrived, because the wait looks
        // at the stored pointer.
        return RunUntil([&] { return loaded != nullptr; });
    }
};

TEST_F(AvatarAssembly, DressesASceneCharacterFromItsGameCharacter) {
    const auto wearer = std::make_shared<Wearer>();
    // The order is body, mount, head, back, left hand, right hand. The 0 for the left hand is why
    // no LHAND is expected below.
    wearer->ids = {NBSkinInfo::Create(Sample::Trainer, 0), Sample::Ram, Sample::Hat, Sample::Pack, 0, Sample::Staff};
    const CharacterPtr character = Dressed(wearer);
    ASSERT_TRUE(Await([&](auto loaded) { NBAvatarManager::UpdateAvatar(character, loaded); }));
    const NBAvatar& avatar = *character->TAvatar();
    EXPECT_THAT(Types(avatar), UnorderedElementsAre(MOUNT, CLOTH, HEAD, BACK, RHAND));
    EXPECT_EQ(ModelOf(avatar, CLOTH), Sample::Trainer);
    EXPECT_EQ(ModelOf(avatar, MOUNT), Sample::Ram);
    EXPECT_EQ(ModelOf(avatar, RHAND), Sample::Staff);
    EXPECT_EQ(avatar.GetPartByType(CLOTH)->Apd()->Mats, wearer->ids.body->mats);
}

TEST_F(AvatarAssembly, TheClickListenerGoesOnAtOnceUnderTheTypeAsked) {
    const auto wearer = std::make_shared<Wearer>();
    wearer->ids.body = NBSkinInfo::Create(Sample::Trainer, 0);
    const CharacterPtr builder = Dressed(wearer);
    const CharacterPtr other = Dressed(wearer);
    NBAvatarManager::UpdateAvatar(builder, {}, EBehaviourType::e_BehaviourType_Build);
    NBAvatarManager::UpdateAvatar(other, true, {});
    // Before the parts have loaded, the body that every avatar starts with already hears clicks.
    EXPECT_EQ(builder->GetAvatarPartByType(CLOTH)->Apd()->ModelID, 0u);
    // A body without a behaviour gives nullopt, so a missing listener fails the comparison and
    // does not crash the test.
    const auto typeOf = [](const SceneCharacter& character) {
        NBBehaviour* behaviour = character.GetAvatarPartByType(CLOTH)->Behaviour();
        return behaviour ? std::optional(behaviour->BehaType) : std::nullopt;
    };
    ASSERT_TRUE(RunUntil([&] { return ModelOf(*other->TAvatar(), CLOTH) == Sample::Trainer && other->IsDone(); }));
    RunFrames(30);
    EXPECT_EQ(typeOf(*builder), EBehaviourType::e_BehaviourType_Build);
    // No type was named for this one: passing true is what makes it OtherPlayer.
    EXPECT_EQ(typeOf(*other), EBehaviourType::e_BehaviourType_OtherPlayer);
    Value clicked;
    builder->ClickListenerObj->mouseUpAsButtonSignal().AddListener(
        [&](int, Vector3, Value target) { clicked = std::move(target); });
    // The click is raised by hand on the body's behaviour. It has to come out of the character's
    // own signal with the character, not the part that was hit, as its target.
    builder->GetAvatarPartByType(CLOTH)->Behaviour()->WeOnMouseUpAsButton(0, Vector3(0));
    EXPECT_EQ(clicked.AsObject<SceneCharacter>(), builder);
}

TEST_F(AvatarAssembly, AModelFaceRowLeavesTheHandsEmptyAndGivesTheSkin) {
    const CharacterPtr character = AddCharacter(4);
    // Both hands are filled in so that their absence from the parts proves they were left out on
    // purpose.
    const CfgModelFace row{.id = 61,
                           .bodyModelId = Sample::Trainer,
                           .skinMatId = 4093,
                           .backModelId = Sample::Pack,
                           .headModelId = Sample::Hat,
                           .lHandModelId = Sample::Staff,
                           .rHandModelId = Sample::Staff};
    NBAvatarManager().UpdateAvatar(character->TAvatar(), row);
    ASSERT_TRUE(Settled(*character->TAvatar()));
    const NBAvatar& avatar = *character->TAvatar();
    EXPECT_THAT(Types(avatar), UnorderedElementsAre(CLOTH, HEAD, BACK));
    EXPECT_EQ(*avatar.GetPartByType(CLOTH)->Apd()->Mats->Find("Obj_Skin"), 4093u);
    // The sample has no such material; asking for it shows that the skin was put on.
    EXPECT_THAT(TakeErrors(), ElementsAre(EndsWith("cant find Mat ID 4093")));
    EXPECT_EQ(avatar.GetPartByType(CLOTH)->Apd()->TgtType, None);
}

TEST_F(AvatarAssembly, AnAvatarInfoWearsItsBodyMountHeadAndBack) {
    const CharacterPtr character = AddCharacter(4);
    NBAvatarInfo info;
    info.bodyModelInfo = NBSkinInfo::Create(Sample::Trainer, 0);
    info.mountId = Sample::Ram;
    info.backModelId = Sample::Pack;
    NBAvatarManager().UpdateAvatar(character->TAvatar(), info);
    ASSERT_TRUE(Settled(*character->TAvatar()));
    EXPECT_THAT(Types(*character->TAvatar()), UnorderedElementsAre(MOUNT, CLOTH, BACK));
    // The mount changes what the body hangs on, by the same rule as in the table of the first
    // test.
    EXPECT_EQ(character->TAvatar()->GetPartByType(CLOTH)->Apd()->TgtType, MOUNT);
}

TEST_F(AvatarAssembly, RefusesMissingDestroyedOrPlainCharactersWithItsMessage) {
    NBAvatarManager::UpdateAvatar(CharacterPtr());
    const CharacterPtr gone = Dressed(std::make_shared<Wearer>());
    gone->Destroy();
    NBAvatarManager::UpdateAvatar(gone, true, {});
    // One message is for the null pointer and one for the destroyed character. The second pointer
    // is not null, so the refusal must also depend on the state of the character.
    EXPECT_THAT(TakeErrors(), ElementsAre("UpdateAvatar SceneCharacter is null id:{0}",
                                          "UpdateAvatar SceneCharacter is null id:{0}"));
    // This character is alive, but its data is a string and offers no models. The error therefore
    // names its id, and the avatar keeps the body it started with, at model 0.
    const CharacterPtr plain = AddCharacter(83);
    plain->SetData(Value(std::string("not a character")));
    bool called = false;
    NBAvatarManager::UpdateAvatar(plain, [&](std::shared_ptr<NBAvatar>) { called = true; });
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("character 83 ")));
    // Ten frames give a handler that was wrongly queued the time to run before the check.
    RunFrames(10);
    EXPECT_FALSE(called);
    EXPECT_THAT(Types(*plain->TAvatar()), ElementsAre(CLOTH));
    EXPECT_EQ(ModelOf(*plain->TAvatar(), CLOTH), 0u);
}

} // namespace
} // namespace Nimbus
