/*
 * Exercises the avatar container of the UI against the engine, frame by frame. A test sets a
 * container's settings, calls Init, which gives it an avatar, and then UpdateAvatar, which starts
 * a build that ends in a later frame. Completion raises a counter in the fixture, and stepping
 * until it moves is how a test knows that the model is there. From then on the checks read the
 * container's transform, the avatar's parts and the reference count of the body's resource. That
 * count lives in the engine's resource manager rather than in the container, so tests compare it
 * with a value read earlier and not with a fixed number.
 */
#include "engine/avatar/NBSkinInfo.h"
#include "engine/camera/NBCharaLightEffect.h"
#include "engine/objects/NBEngine.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/LayoutRect.h"
#include "resources/loading/NBResourceBase.h"
#include "resources/loading/NBResourceManager.h"
#include "tables/records/CharacterTables.h"
#include "tests/support/engine/Near.h"
#include "tests/ui/content/FieldsCheck.h"
#include "tests/ui/content/containers/ContainersFixture.h"
#include "tests/ui/controls/ControlTest.h"
#include "ui/content/containers/NBUIAvatarContainer.h"

namespace Nimbus {
namespace {

using namespace testing;
using namespace NBAvatarPartType;

/// The trainer's capsule is 1.7 high with a radius of 0.35.
constexpr float TrainerHeight = 1.7f;

// Completions are counted per fixture and not per container, so a test with several containers
// must let one build end before it waits for the next.
class AvatarContainer : public ContainersTest {
protected:
    // The one hero row that the builds by hero id can find: 5301 leads to the trainer's model,
    // while the neighbouring 5302 stays unknown.
    AvatarContainer() { tables.Add(CfgHeroBase{.id = 5301, .lookface = Sample::Trainer}); }

    /// A container of 150 x 130.
    NBUIAvatarContainer& AddContainer() { return Add<NBUIAvatarContainer>({20, 30, 150, 130}); }

    /// Builds the trainer and waits for its completion. The container keeps the callback for its later builds.
    bool Show(NBUIAvatarContainer& container, std::uint32_t body = Sample::Trainer) {
        // The wait compares with this snapshot, since completions of earlier builds stay in the
        // counter. With loads at 2, only a third completion ends the wait.
        const int before = loads;
        container.UpdateAvatar(body, 0, 0, 0, 0, 0, 0, nullptr, [this](std::shared_ptr<NBAvatar>) { ++loads; });
        return StepUntil([&] { return loads > before; });
    }

    // Completions so far, including those of rebuilds that the container starts itself, as it
    // keeps the callback. It is never reset, so a second wait needs a fresh snapshot.
    int loads = 0;

    // Gives None while there is no body part, so a check for Idle or Attack1 fails cleanly instead
    // of following a null part.
    static EAnimName BodyAnimation(const NBUIAvatarContainer& container) {
        const AvatarPartPtr body = container.TAvatar()->GetPartByType(CLOTH);
        return body ? body->CurAnimName : EAnimName::None;
    }

    // Returned by reference so that a test can add a use of its own with ++ and take it off again
    // with --. The trainer must be known to the resource manager, as the result of the lookup is
    // followed without a check.
    static std::uint32_t& References() { return NBEngine::resMgr()->GetResourceById(Sample::Trainer)->referenceCount; }

    // The turn is applied to the container's own transform and not to the avatar's, so this is
    // where a drag and the reset to 180 degrees show.
    Transform& Turned(NBUIAvatarContainer& container) { return container.GetTransform(); }
};

TEST_F(AvatarContainer, ALoadedAvatarFacesTheViewerIdlesAndIsFittedToItsRectangle) {
    NBUIAvatarContainer& container = AddContainer();
    container.isFix = true;
    container.Init(NBEngine::resMgr());
    ASSERT_NE(container.TAvatar(), nullptr);
    EXPECT_EQ(container.TAvatar()->Layer(), ELayer::Layer_ModelRTT);
    const std::shared_ptr<NBAvatar> first = container.TAvatar();
    // A second Init must keep the avatar made by the first. The null manager passed here does no
    // harm to it either.
    container.Init(nullptr);
    EXPECT_EQ(container.TAvatar(), first);
    ASSERT_TRUE(Show(container));
    EXPECT_EQ(container.TAvatar()->GetPartByType(CLOTH)->Apd()->ModelID, Sample::Trainer);
    EXPECT_THAT(Turned(container).EulerAngles(), IsNear(0, 180, 0));
    EXPECT_EQ(BodyAnimation(container), EAnimName::Idle);
    EXPECT_EQ(container.TAvatar()->GetPartByType(CLOTH)->CurAnimSpeed, 1);
    // Clicks on the body reach the container's listener as clicks on a model in the UI.
    const NBBehaviour* clicks = container.TAvatar()->GetPartByType(CLOTH)->Behaviour();
    // The listener is followed on the next line, so a missing one has to end the test here.
    ASSERT_NE(clicks, nullptr);
    EXPECT_EQ(clicks->BehaType, EBehaviourType::e_BehaviourType_UI3D);
    // min(130 / 1.7, 150 / 0.7): the height decides.
    EXPECT_NEAR(container.TAvatar()->Scale().x, 130 / TrainerHeight, 1e-3);
    // The body id is stored by the build, which is what a later enabling rebuilds from.
    EXPECT_EQ(container.bodyModelId, Sample::Trainer);
}

TEST_F(AvatarContainer, AModelTurnedWhileItLoadsFacesTheViewerOnceItArrives) {
    NBUIAvatarContainer& container = AddContainer();
    container.Init(NBEngine::resMgr());
    container.UpdateAvatar(Sample::Trainer, 0, 0, 0, 0, 0, 0, nullptr, [this](std::shared_ptr<NBAvatar>) { ++loads; });
    // If the build ended within the call, the turn below would come after the reset to 180 degrees
    // and the test would check the wrong order.
    ASSERT_EQ(loads, 0) << "the model comes in a later frame";
    // As a drag of the model shown before would.
    Turned(container).SetEulerAngles({0, 37, 0});
    // Completion overwrites the 37 degrees set in the meantime; the angle is not merely set when
    // the build starts.
    ASSERT_TRUE(StepUntil([this] { return loads > 0; }));
    EXPECT_THAT(Turned(container).EulerAngles(), IsNear(0, 180, 0));
}

TEST_F(AvatarContainer, TheFittedScaleIsCappedAtTheMostAndRaisedToTheLeast) {
    struct Bounds {
        std::uint32_t least, most;
        float scale;
    };
    // The fitted scale is 130 / 1.7, about 76.5. It lies above 60 and is cut to 60, lies below 80
    // and is raised to 80, and passes unchanged between 70 and 100.
    const Bounds table[] = {{50, 60, 60}, {80, 100, 80}, {70, 100, 130 / TrainerHeight}};
    for (const Bounds& bounds : table) {
        // A new container for each row, so that the bounds are in place before its Init and no
        // scale is left from the row before.
        NBUIAvatarContainer& container = AddContainer();
        container.isFix = true;
        container.minModelScale = bounds.least;
        container.maxModelScale = bounds.most;
        container.Init(NBEngine::resMgr());
        ASSERT_TRUE(Show(container));
        EXPECT_NEAR(container.TAvatar()->Scale().x, bounds.scale, 1e-3) << bounds.least << " to " << bounds.most;
    }
    // Not fitted, the avatar takes the UI's scale rate, which is 1 without a UI root.
    NBUIAvatarContainer& plain = AddContainer();
    // isFix keeps its default here, and the bounds of the loop do not carry over, as they belong
    // to the other containers.
    plain.Init(NBEngine::resMgr());
    ASSERT_TRUE(Show(plain));
    EXPECT_NEAR(plain.TAvatar()->Scale().x, 1, 1e-6);
}

TEST_F(AvatarContainer, TheTargetScaleFitsTheCapsuleByHeightOrRadiusAndLiftsIt) {
    NBUIAvatarContainer& container = Add<NBUIAvatarContainer>({0, 0, 200, 300});
    // Without a capsule there is nothing to measure, and the result is the fixed 64, whatever the
    // rectangle's size.
    EXPECT_EQ(container.GetTargetScale(nullptr), 64);
    Entity& holder = Entity::Create("capsule", &container.GetEntity());
    auto& capsule = holder.AddComponent<CharacterController>();
    capsule.height = 2;
    capsule.radius = 0.5f;
    capsule.center = {0, 0.6f, 0};
    // d = 2: min(300 / 2, 200 / 1).
    EXPECT_NEAR(container.GetTargetScale(&capsule), 150, 1e-4);
    // The lift is half the height less the centre's height: 2 / 2 - 0.6 = 0.4. It brings the lower
    // end of the capsule, at 0.6 - 1 = -0.4, up to the holder's origin.
    EXPECT_THAT(holder.GetTransform().LocalPosition(), IsNear(0, 0.4f, 0));
    // A capsule wider than half its height is measured by its radius, and the capsule's own scale divides.
    capsule.height = 1.2f;
    // The radius of 0.8 exceeds half the height, 0.6, so the measure is 2 * 0.8 = 1.6. Then
    // min(300 / 1.6, 200 / 1.6) = 125, and the holder's x scale of 1.25 brings it to 100.
    capsule.radius = 0.8f;
    holder.GetTransform().SetLocalScale({1.25f, 1, 1});
    EXPECT_NEAR(container.GetTargetScale(&capsule), 125 / 1.25f, 1e-3);
}

TEST_F(AvatarContainer, ABuildWithoutAnAvatarOrAHeroRowIsReportedAndBuildsNothing) {
    NBUIAvatarContainer& container = AddContainer();
    // Called before Init on purpose: there is no avatar yet, so the call reports an error and
    // returns.
    container.UpdateAvatar(Sample::Trainer, 0, 0, 0, 0, 0, 0);
    container.Init(NBEngine::resMgr());
    container.UpdateAvatarByEudID(5302, 0, 0, 0, 0, 0, 0);
    // The match is exact and ordered, so each of the two failed calls reports once and Init adds
    // nothing.
    EXPECT_THAT(TakeErrors(), ElementsAre("TAvatar 是空的", "CfgEudemonBase can not find id:5302"));
    // The unknown id is not stored, so it can't become the source of a later rebuild.
    EXPECT_EQ(container.eudBaseId, 0u);
    container.UpdateAvatarByEudID(5301, Sample::Ram, 0, 0, 0, 0, 0, nullptr,
                                  [this](std::shared_ptr<NBAvatar>) { ++loads; });
    ASSERT_TRUE(StepUntil([&] { return loads > 0; }));
    EXPECT_EQ(container.eudBaseId, 5301u);
    // The body comes from the row's lookface, not from the hero id, while the mount is passed as a
    // model id directly.
    EXPECT_EQ(container.TAvatar()->GetPartByType(CLOTH)->Apd()->ModelID, Sample::Trainer);
    EXPECT_EQ(container.TAvatar()->GetPartByType(MOUNT)->Apd()->ModelID, Sample::Ram);
    container.RemoveModel();
    EXPECT_TRUE(container.TAvatar()->AvatarParts.empty()) << "the mount goes with the body";
}

TEST_F(AvatarContainer, HoldsOneReferenceOnTheBodyAndGivesBackExactlyThatOne) {
    NBUIAvatarContainer& container = AddContainer();
    container.Init(NBEngine::resMgr());
    // Someone else uses the trainer too, and must keep that use.
    const std::uint32_t others = ++References();
    // From here the count runs others + 1 after the first build, the same after the second, and
    // others after the removal. A count that rises on each completion would leak one use per
    // rebuild.
    ASSERT_TRUE(Show(container));
    // IdResource names the body whose reference the container holds, and 0 means that it holds
    // none. This is what makes a second RemoveModel harmless.
    EXPECT_EQ(container.IdResource(), Sample::Trainer);
    EXPECT_EQ(References(), others + 1);
    ASSERT_TRUE(Show(container));
    EXPECT_EQ(References(), others + 1) << "a second completion takes no second reference";
    container.RemoveModel();
    EXPECT_EQ(References(), others);
    EXPECT_EQ(container.IdResource(), 0u);
    EXPECT_TRUE(container.TAvatar()->AvatarParts.empty());
    container.RemoveModel();
    EXPECT_EQ(References(), others) << "nothing is given back twice";

    // A removal before the completion gives back nothing, and the completion then takes its one.
    const int before = loads;
    // The reference is taken at completion and not at the call, and RemoveModel does not stop a
    // build under way. The removal that follows therefore finds nothing to give back, and the
    // model still arrives with its one reference.
    container.UpdateAvatar(Sample::Trainer, 0, 0, 0, 0, 0, 0, nullptr, [this](std::shared_ptr<NBAvatar>) { ++loads; });
    container.RemoveModel();
    EXPECT_EQ(References(), others);
    ASSERT_TRUE(StepUntil([&] { return loads > before; }));
    EXPECT_EQ(References(), others + 1);
    container.GetEntity().SetActive(false);
    EXPECT_EQ(References(), others) << "disabling with autoUpdate removes the model";

    // A new body gives the old one's reference back before it takes its own.
    auto& fox = NBEngine::resMgr()->GetResourceById(Sample::Fox)->referenceCount;
    const std::uint32_t foxes = fox;
    container.GetEntity().SetActive(true);
    // Enabling starts a rebuild from the stored ids. It must end before Show takes its snapshot,
    // because the kept callback counts that completion too.
    ASSERT_TRUE(StepUntil([&] { return container.IdResource() == Sample::Trainer; }));
    ASSERT_TRUE(Show(container, Sample::Fox));
    EXPECT_EQ(container.IdResource(), Sample::Fox);
    // Checking both counts shows that the swap is balanced: the trainer is back at others and the
    // fox has gained one.
    EXPECT_EQ(References(), others);
    EXPECT_EQ(fox, foxes + 1);
    container.RemoveModel();
    EXPECT_EQ(fox, foxes);

    // With this switch off the container takes no reference at all, so the count stays at others
    // even with the model shown.
    container.destoryUnloadRes = false;
    ASSERT_TRUE(Show(container));
    ASSERT_TRUE(StepUntil([&] { return container.TAvatar()->IsDone(); }));
    // Extra frames after the build is done, so that a reference taken late would still be seen.
    Step(30);
    EXPECT_EQ(References(), others);
    // Takes off the use added at the start of the test, as the count belongs to the shared
    // resource and outlives the container.
    --References();
}

TEST_F(AvatarContainer, ABuildFromASkinStoresOnlyThePartsAndTakesNoReferenceOfItsOwn) {
    NBUIAvatarContainer& container = AddContainer();
    container.Init(NBEngine::resMgr());
    auto& fox = NBEngine::resMgr()->GetResourceById(Sample::Fox)->referenceCount;
    const std::uint32_t foxes = fox;
    const std::uint32_t trainers = References();
    // Follows the same pattern as Show, but the body comes from a skin object in place of a model
    // id.
    const auto showSkin = [&] {
        const int before = loads;
        container.UpdateAvatar(NBSkinInfo::Create(Sample::Fox, 0), 0, Sample::Hat, 0, 0, 0, nullptr,
                               [this](std::shared_ptr<NBAvatar>) { ++loads; });
        return StepUntil([&] { return loads > before; });
    };
    ASSERT_TRUE(showSkin());
    EXPECT_EQ(container.TAvatar()->GetPartByType(CLOTH)->Apd()->ModelID, Sample::Fox);
    // The skin's body is not stored as an id, though the head is. The stored ids alone can't bring
    // this avatar back.
    EXPECT_EQ(container.bodyModelId, 0u);
    EXPECT_EQ(container.headModelId, Sample::Hat);
    EXPECT_EQ(fox, foxes);
    EXPECT_EQ(container.IdResource(), 0u);
    // Nothing to rebuild from: shown again, it stays empty.
    container.GetEntity().SetActive(false);
    container.GetEntity().SetActive(true);
    // There is no completion to wait for, so a few frames pass to give an unwanted rebuild the
    // chance to appear.
    Step(10);
    EXPECT_TRUE(container.TAvatar()->AvatarParts.empty());

    // After a body of the id form has given its reference back, a skin takes none on that body's behalf.
    ASSERT_TRUE(Show(container));
    // The removal must also forget the trainer's id. If it lingered, the completion of the skin
    // build below could take a reference for a body that is no longer shown.
    container.RemoveModel();
    ASSERT_EQ(References(), trainers);
    ASSERT_TRUE(showSkin());
    EXPECT_EQ(References(), trainers);
    EXPECT_EQ(fox, foxes);
    EXPECT_EQ(container.IdResource(), 0u);

    // A body of the id form still shown keeps its one reference through a skin build, until the removal.
    ASSERT_TRUE(Show(container));
    // The fox now replaces the trainer on screen, yet the trainer's reference is still held. The
    // removal gives back the one that was taken, not one for the body on show, so the fox's count
    // stays untouched.
    ASSERT_TRUE(showSkin());
    EXPECT_EQ(References(), trainers + 1);
    container.RemoveModel();
    EXPECT_EQ(References(), trainers);
    EXPECT_EQ(fox, foxes);
}

TEST_F(AvatarContainer, EnablingRebuildsFromTheStoredIdsAndDisablingClears) {
    NBUIAvatarContainer& container = AddContainer();
    container.Init(NBEngine::resMgr());
    ASSERT_TRUE(Show(container));
    // Written straight to the field after the build, so the hat can only appear through the
    // rebuild on enabling.
    container.headModelId = Sample::Hat;
    container.GetEntity().SetActive(false);
    EXPECT_TRUE(container.TAvatar()->AvatarParts.empty());
    container.GetEntity().SetActive(true);
    // Parts may arrive before the whole build is complete. The wait therefore asks for the hat and
    // for IdResource, and looks at the head only once it exists.
    ASSERT_TRUE(StepUntil([&] {
        const AvatarPartPtr head = container.TAvatar()->GetPartByType(HEAD);
        return head && head->Apd()->ModelID == Sample::Hat && container.IdResource() == Sample::Trainer;
    }));
    // With autoUpdate off, disabling leaves the parts in place, the reverse of the first half of
    // the test.
    container.autoUpdate = false;
    container.GetEntity().SetActive(false);
    EXPECT_FALSE(container.TAvatar()->AvatarParts.empty());
}

TEST_F(AvatarContainer, AWindowMovedOffTheUiLayerTakesItsModelAlongAndBringsItBack) {
    NBUIAvatarContainer& container = AddContainer();
    container.autoUpdate = false;
    container.Init(NBEngine::resMgr());
    ASSERT_TRUE(Show(container));
    const auto bodyLayer = [&] { return container.TAvatar()->GetPartByType(CLOTH)->Layer(); };
    ASSERT_EQ(bodyLayer(), ELayer::Layer_ModelRTT);
    // As an optimised window hides.
    container.GetEntity().SetLayer(Canvas::HiddenLayer);
    // The layer is carried over during a frame, not by SetLayer itself, so a step is needed before
    // the body's layer is read.
    Step();
    EXPECT_EQ(bodyLayer(), Canvas::HiddenLayer);
    EXPECT_FALSE(container.TAvatar()->AvatarParts.empty()) << "hidden, not taken apart";
    container.GetEntity().SetLayer(ELayer::Layer_UI);
    Step();
    // The body returns to the layer for its own rendering, not to Layer_UI, which is the
    // container's.
    EXPECT_EQ(bodyLayer(), ELayer::Layer_ModelRTT);
}

TEST_F(AvatarContainer, ADragTurnsItByTheSpeedAPixelAndCancelsTheTap) {
    NBUIAvatarContainer& container = AddContainer();
    container.Init(NBEngine::resMgr());
    ASSERT_TRUE(Show(container));
    ASSERT_NE(container.ClickListenerObj(), nullptr);
    MoveTo({100, 80});
    Input::InjectButton(0, true);
    Step();
    // The button is already held when the press is reported, because the drag lives only as long
    // as a button or key is down.
    container.ClickListenerObj()->NBOnMouseDown(0, Vector3(0));
    EXPECT_TRUE(container.IsSliding());
    // 37 pixels to the left at 0.3 degrees each.
    MoveTo({63, 80}, 3);
    // The yaw starts at 180, and a move to the left raises it: 180 + 37 * 0.3 = 191.1.
    EXPECT_NEAR(Turned(container).EulerAngles().y, 191.1f, 0.01f);
    MoveTo({63.005f, 80}, 2);
    EXPECT_NEAR(Turned(container).EulerAngles().y, 191.1f, 0.01f) << "a move of 0.01 pixel or less is no drag";
    container.RotateSpeed = 0.5f;
    container.subTime = 0;
    // 20 pixels back to the right at 0.5 degrees take off 10: 191.1 - 10 = 181.1.
    MoveTo({83, 80});
    EXPECT_NEAR(Turned(container).EulerAngles().y, 181.1f, 0.01f);
    // A held key keeps the drag going after the button is let go: 10 pixels at 0.5 degrees.
    Input::InjectKey(Key::Shift, true);
    Input::InjectButton(0, false);
    Step();
    MoveTo({73, 80});
    EXPECT_TRUE(container.IsSliding());
    EXPECT_NEAR(Turned(container).EulerAngles().y, 186.1f, 0.01f);
    Input::InjectKey(Key::Shift, false);
    MoveTo({63, 80});
    EXPECT_FALSE(container.IsSliding()) << "with nothing held the drag ends";
    EXPECT_NEAR(Turned(container).EulerAngles().y, 186.1f, 0.01f);
    // The release comes after a drag, so it must not count as a tap: no action starts and the body
    // keeps idling.
    container.ClickListenerObj()->NBOnMouseUp(0);
    EXPECT_FALSE(container.IsSliding());
    EXPECT_FALSE(container.IsPlayingOneAni());
    EXPECT_EQ(BodyAnimation(container), EAnimName::Idle);
}

// 0.01 - 0 is exactly the threshold in floats, so this is the longest move that is still a tap.
TEST_F(AvatarContainer, AMoveOfExactlyTheThresholdKeepsTheTap) {
    NBUIAvatarContainer& container = AddContainer();
    container.Init(NBEngine::resMgr());
    ASSERT_TRUE(Show(container));
    MoveTo({0.01f, 80});
    Input::InjectButton(0, true);
    Step();
    container.ClickListenerObj()->NBOnMouseDown(0, Vector3(0));
    // The limit is exclusive. A move of exactly 0.01 leaves both the angle and the tap as they
    // were, so the release below plays the action.
    MoveTo({0, 80}, 2);
    container.ClickListenerObj()->NBOnMouseUp(0);
    EXPECT_TRUE(container.IsPlayingOneAni());
    EXPECT_EQ(BodyAnimation(container), EAnimName::Attack1);
    EXPECT_EQ(Turned(container).EulerAngles().y, 180);
}

TEST_F(AvatarContainer, ATapPlaysTheTapActionForItsLengthAndThenIdles) {
    // Heard for this test only, whichever way it ends.
    struct Heard {
        // The manager gets a plain pointer to the member. Taking it back in the destructor also
        // covers an ASSERT that leaves the test early, and it happens before the audio itself is
        // destroyed.
        Heard() { NBEngine::RegiestAudioManager(&audio); }
        ~Heard() { NBEngine::RegiestAudioManager(nullptr); }
        HeardAudio audio;
    } heard;
    const HeardAudio& audio = heard.audio;
    NBUIAvatarContainer& container = AddContainer();
    container.appearAudioId = 5109;
    container.Init(NBEngine::resMgr());
    ASSERT_TRUE(Show(container));
    MoveTo({100, 80});
    Input::InjectButton(0, true);
    Step();
    container.ClickListenerObj()->NBOnMouseDown(0, Vector3(0));
    // Held still, then let go without a frame of its own: the drag ends with the release.
    Step(2);
    // The release ends the drag by itself, although the injected button is still down at this
    // point.
    container.ClickListenerObj()->NBOnMouseUp(0);
    EXPECT_TRUE(container.IsPlayingOneAni());
    EXPECT_EQ(BodyAnimation(container), EAnimName::Attack1);
    EXPECT_THAT(audio.played, ElementsAre(5109));
    Input::InjectButton(0, false);
    // The action lasts 0.8 s.
    Step(22);
    EXPECT_EQ(BodyAnimation(container), EAnimName::Attack1);
    // The two counts bracket the end of the action: it still runs after 22 frames and is over
    // after 26. Both depend on the length of a test frame and must change with it.
    Step(4);
    EXPECT_EQ(BodyAnimation(container), EAnimName::Idle);
    EXPECT_FALSE(container.IsPlayingOneAni());
    EXPECT_THAT(Turned(container).EulerAngles(), IsNear(0, 180, 0));

    // Two switches are tried one at a time. isPlayClickAni off stops only the tap's action; it is
    // set back before canRotateAndPlayAni is turned off, which stops the drag as well.
    container.isPlayClickAni = false;
    container.ClickListenerObj()->NBOnMouseDown(0, Vector3(0));
    container.ClickListenerObj()->NBOnMouseUp(0);
    EXPECT_FALSE(container.IsPlayingOneAni());
    container.isPlayClickAni = true;
    container.canRotateAndPlayAni = false;
    container.ClickListenerObj()->NBOnMouseDown(0, Vector3(0));
    container.ClickListenerObj()->NBOnMouseUp(0);
    EXPECT_FALSE(container.IsPlayingOneAni());
    EXPECT_FALSE(container.IsSliding());
    EXPECT_THAT(audio.played, ElementsAre(5109)) << "only a tap that plays sounds";
}

TEST_F(AvatarContainer, WhiteGivesBackTheColourTakenAtInitAndDepthIsAppliedOnChange) {
    NBUIAvatarContainer& container = AddContainer();
    const Color base{0.2f, 0.45f, 0.7f, 1};
    // A renderer without materials gives no colour.
    Entity::Create("bare", &container.GetEntity()).AddComponent<MeshRenderer>();
    // Added before Init, as the default colour is read there. It comes after the bare renderer, so
    // the search has to go past one that offers no colour.
    Entity& plate = Entity::Create("plate", &container.GetEntity());
    auto& renderer = plate.AddComponent<MeshRenderer>();
    renderer.SetSharedMaterial(ColoredMaterial(base));
    container.Init(NBEngine::resMgr());
    EXPECT_TRUE(container.isInitColor);
    EXPECT_EQ(container.m_defautColor, base);
    container.ChangeColor(Colors::Red);
    EXPECT_EQ(renderer.OwnMaterial()->GetColor(), Colors::Red);
    // White is a request for the default and is not painted as such; the material gets back the
    // colour stored in m_defautColor.
    container.ChangeColor(Colors::White);
    EXPECT_EQ(renderer.OwnMaterial()->GetColor(), base);

    container.SetDeep(37);
    EXPECT_EQ(renderer.sortingOrder, 37);
    // Changed behind the container's back: the 5 would turn into 37 again if an equal depth were
    // written.
    renderer.sortingOrder = 5;
    container.SetDeep(37);
    EXPECT_EQ(renderer.sortingOrder, 5) << "the same depth touches nothing";
    plate.SetActive(false);
    container.SetDeep(41);
    EXPECT_EQ(renderer.sortingOrder, 41) << "inactive renderers too";
}

TEST_F(AvatarContainer, TheCapsulesLightEffectStopsReceivingOnceLoaded) {
    NBUIAvatarContainer& container = AddContainer();
    Entity& holder = Entity::Create("capsule", &container.GetEntity());
    // The effect shares its entity with the capsule and is there before Init, so the container can
    // find it when the model completes.
    holder.AddComponent<CharacterController>();
    auto& light = holder.AddComponent<NBCharaLightEffect>();
    container.Init(NBEngine::resMgr());
    ASSERT_TRUE(light.isReceive);
    ASSERT_TRUE(Show(container));
    EXPECT_FALSE(light.isReceive);
    // The same switch works by hand, so the effect is turned off at completion but not locked.
    container.SetCharlightEffect(&light, true);
    EXPECT_TRUE(light.isReceive);
}

TEST_F(AvatarContainer, RenderQueuesGoOpaqueAndComeBackAsTheyWere) {
    NBUIAvatarContainer& container = AddContainer();
    container.Init(NBEngine::resMgr());
    ASSERT_TRUE(Show(container));
    const Entity* model = container.TAvatar()->GetPartByType(CLOTH)->RealModel();
    ASSERT_NE(model, nullptr);
    const std::vector<Renderer*> renderers = model->GetComponentsInChildren<Renderer>(Inactive::Include);
    ASSERT_FALSE(renderers.empty());
    const std::shared_ptr<Material> material = renderers.front()->SharedMaterials().front();
    ASSERT_NE(material, nullptr);
    // The material is shared with other users of the model, so its own queue is kept here and put
    // back at the end.
    const int original = material->Queue();
    material->SetQueue(3017);
    container.SetRenderQueue(false);
    EXPECT_EQ(material->Queue(), 2000);
    // A second call must not save the opaque queue over the first one.
    container.SetRenderQueue(false);
    // Had the second call saved again, 2000 would have replaced 3017 as the queue to return to.
    container.SetRenderQueue(true);
    EXPECT_EQ(material->Queue(), 3017);
    // A value different from 3017 shows that the saved queues are dropped once restored; otherwise
    // this call would bring 3017 back.
    material->SetQueue(2450);
    container.SetRenderQueue(true);
    EXPECT_EQ(material->Queue(), 2450) << "the saved queues are given back once";
    material->SetQueue(original);
}

TEST_F(AvatarContainer, TheClickBoxIsSizedInTheContainersScale) {
    NBUIAvatarContainer& container = AddContainer();
    container.BoxSize = {1.5f, 2.5f, 0.5f};
    // A scale other than 1 makes the conversion visible, since a box sized without it would come
    // out different.
    container.GetTransform().SetLocalScale(Vector3(2));
    container.Init(NBEngine::resMgr());
    ASSERT_TRUE(Show(container));
    Transform* point = container.TAvatar()->GetSkeleton(ESkeleton::eRealModel);
    ASSERT_NE(point, nullptr);
    const auto* box = point->GetEntity().GetComponentInChildren<BoxCollider>(Inactive::Include);
    ASSERT_NE(box, nullptr);
    // Converts a length in the container's scale into the box's own. With world scales of 2 and 1,
    // for example, k is 2 and a BoxSize height of 2.5 becomes 5.
    const float k = container.GetTransform().WorldScale().x / box->GetTransform().WorldScale().x;
    // The container must still be twice its parent's scale after the build. Without this check a
    // lost scale would go unseen, since k is computed from it.
    EXPECT_NEAR(container.GetTransform().WorldScale().x / container.GetEntity().Parent()->GetTransform().WorldScale().x,
                2, 1e-4);
    EXPECT_THAT(box->size, IsNear(1.5f * k, 2.5f * k, 0.5f * k));
    // The centre sits at half the height, 2.5 / 2 = 1.25, so the box stands on the model's origin
    // instead of being centred on it.
    EXPECT_THAT(box->center, IsNear(0, 1.25f * k, 0));
}

TEST_F(AvatarContainer, LayoutsSetTheSettingsByTheirNames) {
    // Names must match the registered fields letter for letter, odd spellings included, as layouts
    // refer to them. Each value has to come back in the same kind, hence the std::int64_t for
    // whole numbers. Fractions such as 0.25 and 0.75 are exact in binary and survive storage at a
    // lower precision, which the comparison with == needs.
    ExpectSettable(AddContainer(), {{"eudBaseId", {std::int64_t{5301}}},
                                    {"bodyModelId", {std::int64_t{Sample::Trainer}}},
                                    {"mountId", {std::int64_t{Sample::Ram}}},
                                    {"headModelId", {std::int64_t{Sample::Hat}}},
                                    {"backModelId", {std::int64_t{31}}},
                                    {"lHandModelId", {std::int64_t{37}}},
                                    {"rHandModelId", {std::int64_t{41}}},
                                    {"skinMatId", {std::int64_t{43}}},
                                    {"refreshEuler", {false}},
                                    {"isFix", {true}},
                                    {"autoUpdate", {false}},
                                    {"canRotateAndPlayAni", {false}},
                                    {"isPlayClickAni", {false}},
                                    {"destoryUnloadRes", {false}},
                                    {"minModelScale", {std::int64_t{65}}},
                                    {"maxModelScale", {std::int64_t{120}}},
                                    {"subTime", {0.25}},
                                    {"RotateSpeed", {0.75}},
                                    {"BoxSize", {Vector3(1.5f, 2, 0.5f)}},
                                    {"appearAudioId", {std::int64_t{5109}}},
                                    {"m_defautColor", {Color(0.25f, 0.5f, 0.75f, 1)}},
                                    {"isInitColor", {true}},
                                    {"uiDeep", {std::int64_t{-7}}}});
}

TEST_F(AvatarContainer, ALoadThatEndsAfterTheContainerIsGoneDoesNothing) {
    NBUIAvatarContainer& container = AddContainer();
    container.Init(NBEngine::resMgr());
    const std::uint32_t before = References();
    container.UpdateAvatar(Sample::Trainer, 0, 0, 0, 0, 0, 0);
    // Keeps the avatar alive past its container, so its parts can still be read at the end.
    const std::shared_ptr<NBAvatar> avatar = container.TAvatar();
    // Destroyed at once, with the build still under way. The frames that follow let the load end,
    // and it must neither take a reference nor attach parts.
    container.GetEntity().DestroyNow();
    Step(60);
    EXPECT_EQ(References(), before);
    EXPECT_TRUE(avatar->AvatarParts.empty());
}

} // namespace
} // namespace Nimbus
