/*
 * Loads packed sample content into a real window and judges it by pixels, entity lookups, physics
 * and navigation queries, clip lengths and memory counts. The fixture reads a resource's manifest
 * entry, opens its bundles, and instantiates templates or loads levels from them. One camera and
 * one growing list of bundles are shared by the helpers of a test. Scenes are mostly advanced with
 * the camera off, then stepped with it on just before a screenshot or pixel count, so the order of
 * steps and checks matters.
 */
#include "base/Format.h"
#include "platform/animation/Animation.h"
#include "platform/animation/AnimationComponents.h"
#include "platform/assets/Bundle.h"
#include "platform/assets/Levels.h"
#include "platform/assets/Template.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Folders.h"
#include "platform/navigation/Navigation.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Physics.h"
#include "platform/render/Light.h"
#include "platform/render/PostProcess.h"
#include "tests/support/graphics/GraphicsTest.h"

#include <malloc.h>
#include <pugixml.hpp>

namespace Nimbus {
namespace {

using namespace testing;

constexpr int Town = 1001;
// The three ids after this one are the parts that Dressed attaches, so 210001 goes on the head.
constexpr int Trainer = 210000;
constexpr int Fox = 220001;
constexpr int Ram = 230001;
// Also the colour that the cross-fade test takes to mean nothing is drawn at a point.
constexpr Color Sky = Color::FromBytes(0xbf, 0xe3, 0xf2);

/// The packed sample content, in a real window.
class SampleArt : public GraphicsTest {
protected:
    // The base class and the members below are set up before this body runs, so the camera already
    // exists here. The package folder must be set before the first Open, which builds its paths
    // from it.
    explicit SampleArt(int width = 1280, int height = 720) : GraphicsTest(width, height) {
        Folders::SetPackage(BuildPath("sandbox/package"));
        RegisterRenderComponents();
        RegisterParticleComponents();
        RegisterAnimationComponents();
        RegisterPhysicsComponents();
        RegisterNavigationComponents();
        RegisterAudioComponents();
        // Tests go on using this camera after LoadLevel has switched levels, so its entity has to
        // outlive them.
        camera.GetEntity().KeepAcrossLevels();
        camera.backgroundColor = Sky;
        camera.fieldOfView = 40;
    }

    /// Opens a resource's bundle and its dependencies.
    Bundle& Open(const std::string& type, int id) {
        const std::string path = Format("{0}/resource/{1}/", Folders::Package(), type);
        // The lambda returns its own copy of the shared pointer, so a later call that makes the
        // vector reallocate does not disturb it. An element with Name "fox" and Version "3" gives
        // "fox_3.asset".
        const auto open = [&](const std::string& place, pugi::xml_node element) {
            return bundles.emplace_back(Bundle::Open(Format(
                "{0}{1}_{2}.asset", place, element.attribute("Name").value(), element.attribute("Version").value())));
        };
        pugi::xml_document manifest;
        manifest.load_file((path + "wwwResource.xml").c_str());
        // Ids are compared as text. An id that is not listed gives a null node, which has no
        // dependencies to walk.
        const pugi::xml_node asset = manifest.first_child().find_child_by_attribute("Id", std::to_string(id).c_str());
        // Dependencies are opened before the asset that needs them. Only those listed directly
        // under the asset are followed, and nothing is skipped for being open already: each call
        // appends to the list again.
        for (const pugi::xml_node dependency : asset.children("Depend")) {
            open(path + "shared/", dependency);
        }
        // The reference stays good while the list holds the bundle, so don't keep it past
        // bundles.clear().
        return *open(path, asset);
    }

    void LoadLevel(const std::string& name) {
        const auto request = Levels::Load(name);
        camera.SetEnabled(false);
        // A failed assertion returns from this helper only: the camera stays off and the calling
        // test carries on.
        ASSERT_TRUE(StepUntil([&] { return request->IsDone(); }));
        camera.SetEnabled(true);
    }

    void LoadTown() {
        // The level comes from this bundle, so it is opened before the level is asked for by name.
        Open("scene", Town);
        LoadLevel("1001_town");
    }

    Entity& Place(int id, Vector3 position, float yaw = 0, Entity* parent = nullptr) {
        // The bundle's first asset must be a Template: an empty bundle or another type throws here
        // and fails the test.
        Entity& entity = dynamic_cast<Template&>(*Open("prefab", id).LoadAll().at(0)).Instantiate(parent);
        // Position and yaw are local, so with a bone as parent a zero position puts the entity
        // exactly on that bone.
        entity.GetTransform().SetLocalPosition(position);
        entity.GetTransform().SetLocalEulerAngles({0, yaw, 0});
        return entity;
    }

    static Entity& Bone(const Entity& model, const std::string& name) {
        // The first match in subtree order wins. A missing bone throws, since a reference cannot
        // stand for "none".
        for (Entity* entity : model.Subtree()) {
            if (entity->Name() == name) {
                return *entity;
            }
        }
        throw std::invalid_argument(model.Name() + " has no " + name);
    }

    Entity& Dressed(Entity& trainer) {
        // Returning the same trainer lets calls nest, as in Dressed(Place(...)).
        Place(Trainer + 1, {}, 0, &Bone(trainer, "Point_Head"));
        Place(Trainer + 2, {}, 0, &Bone(trainer, "Bone_Back"));
        Place(Trainer + 3, {}, 0, &Bone(trainer, "Point_Hand_R"));
        return trainer;
    }

    void Look(Vector3 from, Vector3 at) {
        // The position goes first because LookAt turns the camera from wherever it stands.
        camera.GetTransform().SetPosition(from);
        camera.GetTransform().LookAt(at);
    }

    void StepUnseen(int frames) {
        camera.SetEnabled(false);
        Step(frames);
        camera.SetEnabled(true);
    }

    Camera& camera = Entity::Create("Camera").AddComponent<Camera>();
    std::vector<std::shared_ptr<Bundle>> bundles;
};

class SmallSampleArt : public SampleArt {
protected:
    SmallSampleArt() : SampleArt(64, 64) {}
};

TEST_F(SampleArt, TheTownCanBeSeenClickedAndWalked) {
    LoadTown();
    camera.GetEntity().AddComponent<PostProcessLayer>();
    Quality::Current().antiAliasing = 4;
    Dressed(Place(Trainer, {0, 0, -4.5f}, 165));
    Place(Fox, {1.3f, 0, -4.8f}, 215);
    Entity& ram = Place(Ram, {-2.6f, 0, -3.6f}, 125);
    // The rider hangs from the ram's mount bone and so follows the ram's pose.
    Entity& rider = Dressed(Place(Trainer, {}, 0, &Bone(ram, "Bone_Mount")));
    rider.GetComponent<Animation>()->Play("RideIdle");
    StepUnseen(100);

    const std::tuple<const char*, Vector3, Vector3> views[] = {{"town_above", {14, 20, -32}, {1, 0, 1}},
                                                               {"town", {0, 7, -16}, {0, 1.5f, 0}},
                                                               {"town_close", {0.3f, 2.2f, -9.5f}, {-0.6f, 1.1f, -4}}};
    for (const auto& [name, from, at] : views) {
        Look(from, at);
        Step();
        SaveScreenshot(name);
    }
    // This counts the image left by the last view, town_close. Adding or reordering views changes
    // what is counted.
    EXPECT_GT(CountPixels(Color::FromBytes(0x3a, 0xa5, 0xa8), 0.08f), 2000) << "the trainer's coat";

    const std::optional<RayHit> hit = Physics::Cast({{3, 10, -5}, -Axis::Up});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->GetEntity().Path(), "CJ/Ground");
    const NavPath aroundFountain = Navigation::FindPath({0, 0, -5}, {0, 0, 20});
    EXPECT_EQ(aroundFountain.status, PathStatus::Complete);
    // A straight path has just its start and end as corners, so more than two means that it bends.
    // The direct line from z -5 to z 20 crosses the origin, which is checked below to be blocked.
    EXPECT_GT(aroundFountain.corners.size(), 2u);
    // The way out stands under the gate of the lane that the trainer faces where he arrives.
    const NavPath toTheGate = Navigation::FindPath({0, 0, -4.5f}, {0.5f, 0, -18});
    EXPECT_EQ(toTheGate.status, PathStatus::Complete);
    for (const Vector3& blocked : {Vector3(0, 0, 0), Vector3(7, 0, 13), Vector3(13, 0, -11)}) {
        EXPECT_FALSE(Navigation::NearestPoint(blocked, 1.5f)) << blocked.x;
    }
}

TEST_F(SampleArt, EveryClipFindsItsBonesAndEffectsEndThemselves) {
    Entity::Create("Sun").AddComponent<Light>().GetTransform().SetEulerAngles({40, 30, 0});
    Vector3 place(-6.6f, 0, 0);
    for (const int id : {Trainer, Fox, Ram}) {
        // This copy, 100 units up and out of view, serves to list the clips and look up their
        // tracks. The posed models are placed separately, one for each clip.
        const Entity& sample = Place(id, {0, 100, 0});
        for (const auto& state : sample.GetComponent<Animation>()->States()) {
            for (const AnimationTrack& track : state->Clip()->Tracks()) {
                EXPECT_TRUE(sample.FindChild(track.path)) << track.path;
            }
            Entity& model = Place(id, place, 125);
            Animation& animation = *(id == Trainer ? Dressed(model) : model).GetComponent<Animation>();
            animation.Play(state->Name());
            // "Dead" is shown at its end and the others at 30%, so a two-second clip stands at 0.6
            // seconds. Speed 0 then freezes every pose but "Attack1", which keeps playing at 0.6
            // of its speed.
            animation.FindState(state->Name())->time = state->Length() * (state->Name() == "Dead" ? 1 : 0.3f);
            animation.FindState(state->Name())->speed = state->Name() == "Attack1" ? 0.6f : 0;
            place.x += 2;
        }
        // Each kind of model gets its own row, at heights 0, 2.2 and 4.4, with its clips 2 units
        // apart.
        place = {-6.6f, place.y + 2.2f, 0};
    }
    // A Ref turns false once its entity is destroyed, which is how the checks below see that an
    // effect has ended.
    const Ref<Entity> hit = Place(240001, {5.4f, 2.8f, 0});
    const Ref<Entity> heal = Place(240002, {5.4f, 4.4f, 0});
    const Ref<Entity> fireball = Place(240003, {6.8f, 2.4f, 0});
    Look({0, 7, -24}, {0, 3, 0});
    camera.fieldOfView = 20;
    StepUnseen(7);
    Step();
    SaveScreenshot("poses");

    StepUnseen(60);
    // By now 7 + 1 + 60 = 68 frames have passed. Both hit and heal must be gone for this to hold.
    EXPECT_FALSE(hit || heal);
    EXPECT_TRUE(fireball);
    EXPECT_NEAR(dynamic_cast<AudioClip&>(*Open("audio", 3).LoadAll().at(0)).Length(), 9.6f, 0.01f);
}

// The shown battle plays these on every fighter; the effects that it pools last, the others end themselves.
TEST_F(SampleArt, TheBattleCastHasEveryBattleClipAndItsEffects) {
    Entity::Create("Sun").AddComponent<Light>().GetTransform().SetEulerAngles({40, 30, 0});
    const char* clips[] = {"Idle", "Run", "Fight", "Attack1", "Wound", "Dead", "Win", "Cast", "Appear", "Faint"};
    float x = -6;
    for (const int id : {220011, 220012, 220013, 220014, 220015}) {
        Animation& animation = *Place(id, {x, 0, 0}, 150).GetComponent<Animation>();
        for (const char* clip : clips) {
            EXPECT_TRUE(animation.FindState(clip)) << id << " " << clip;
        }
        animation.Play("Cast");
        animation.FindState("Cast")->time = 0.5f;
        animation.FindState("Cast")->speed = 0;
        // The wider gap follows 220014, so the five stand at x -6, -3.4, -0.8, 1.8 and 5.2.
        x += id == 220014 ? 3.4f : 2.6f;
    }
    std::vector<Ref<Entity>> lasting;
    for (const int id : {240010, 240011, 240012, 240013, 240015, 240016, 100033, 100034, 240014}) {
        // The list's size before the push sets the place: the first effect is at x -6.4 and the
        // ninth at 4.8.
        lasting.push_back(Place(id, {-6.4f + 1.4f * static_cast<float>(lasting.size()), 3.6f, 0}));
    }
    const Ref<Entity> ending[] = {Place(240017, {-3, 5, 0}), Place(240018, {3, 5, 0}), Place(120145, {0, 5, 0})};
    Look({0, 4, -16}, {0, 1.8f, 0});
    StepUnseen(20);
    Step();
    SaveScreenshot("battlers");

    StepUnseen(120);
    EXPECT_TRUE(std::ranges::all_of(lasting, [](const Ref<Entity>& effect) { return bool(effect); }));
    EXPECT_TRUE(std::ranges::none_of(ending, [](const Ref<Entity>& effect) { return bool(effect); }));
    EXPECT_NEAR(dynamic_cast<AudioClip&>(*Open("audio", 12).LoadAll().at(0)).Length(), 1.6f, 0.01f);
}

TEST_F(SampleArt, TheKillFeedsFlashesStayAroundTheirBanner) {
    // As the HUD shows them: under the UI root, whose scale the container's scale rate undoes, before the UI camera,
    // which sees 7.2 units from top to bottom.
    camera.orthographic = true;
    // This is half the visible height, so 7.2 units fill 720 pixels, or 100 pixels a unit.
    camera.orthographicSize = 3.6f;
    camera.backgroundColor = Colors::Black;
    Look({0, 0, -100}, {0, 0, 0});
    const int pixels = 1280 * 720;
    for (const int id : {110087, 110088, 110089}) {
        const Ref<Entity> flash = Place(id, {0, 0, 0});
        Step(3);
        // The largest, the five-kill flash, is 420 pixels of the reference screen across and grows by 1.4.
        EXPECT_LT(pixels - CountPixels(Colors::Black, 0.02f), pixels / 4) << id;
        // Without this lower bound, a flash that draws nothing would pass the check above.
        EXPECT_GT(pixels - CountPixels(Colors::Black, 0.02f), 0) << id;
        flash->Destroy();
        // Lets the destroyed flash leave before the next one is counted.
        Step();
    }
}

TEST_F(SampleArt, ACrossFadeIsDrawnBetweenItsTwoPoses) {
    Animation& animation = *Place(Trainer, {}, 90).GetComponent<Animation>();
    Look({0, 1, -8}, {0, 1, 0});
    // The middle of the head, from the side: upright, half fallen and fallen.
    const Vector3 heads[] = {{0, 1.45f, 0}, {-0.72f, 1.02f, 0}, {-1.15f, 0.3f, 0}};
    const auto covered = [&] {
        std::vector<bool> flags;
        for (const Vector3& head : heads) {
            // A point counts as covered when its pixel is not the sky colour, so this relies on no
            // level being loaded behind the trainer.
            flags.push_back(!LooksLike(Sky).Matches(PixelAt(camera, head)));
        }
        return flags;
    };
    Step();
    EXPECT_THAT(covered(), ElementsAre(true, false, false));
    // Set before the fade so that it blends towards a pose already fallen, not through the fall
    // itself.
    animation.FindState("Dead")->time = 1;
    animation.CrossFade("Dead", 0.4f);
    // One frame of 0.2 seconds is half of the 0.4-second fade, and the second such frame completes
    // it.
    Step(1, 0.2f);
    EXPECT_THAT(covered(), ElementsAre(false, true, false));
    Step(1, 0.2f);
    EXPECT_THAT(covered(), ElementsAre(false, false, true));
}

TEST_F(SmallSampleArt, AHundredLevelLoadsLeaveNothingBehind) {
    Look({0, 7, -16}, {0, 0, 0});
    const auto visit = [&](int times) {
        for (int i = 0; i < times; ++i) {
            LoadTown();
            Step();
            // Proves that the town was really drawn, as loads that did nothing would leave nothing
            // behind either.
            ASSERT_GT(Graphics::Statistics().triangles, 10'000u);
            // Open appends on every visit, so without this the list itself would keep the memory
            // growing.
            bundles.clear();
            LoadLevel("ClearScene");
            Step();
        }
    };
    Quality::Current().level = 0;
    // The first ten visits let whatever is created once settle, so the baseline below measures
    // only what repeats.
    visit(10);
    const int objects = Graphics::CountObjects();
    // Large blocks are mapped, and counted apart.
    const auto allocated = [] { return mallinfo2().uordblks + mallinfo2().hblkhd; };
    const std::size_t bytes = allocated();
    visit(90);
    EXPECT_EQ(Graphics::CountObjects(), objects);
    // The object count must match exactly, but the heap may grow by under 200,000 bytes, about
    // 2,200 for each of the 90 visits.
    EXPECT_LT(allocated(), bytes + 200'000);
}

} // namespace
} // namespace Nimbus

// These tests count the objects and bytes that loads leave behind themselves. The leak checker's own pass at exit
// crashes while it reads the thread-local storage of the software renderer's threads, so it is left out here.
extern "C" const char* __lsan_default_options() {
    // The sanitizer runtime finds this function by its unmangled name, hence the C linkage outside
    // the namespaces. It turns off only the leak pass.
    return "detect_leaks=0";
}
