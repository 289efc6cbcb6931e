/*
 * Calls the functions bound to Lua with bad arguments and expects the program to survive. The
 * fixture registers the component types and builds objects that no script could make; a Lua driver
 * then gathers objects over several rounds and attacks with them. `ForEachFunction` is the shared
 * path: it filters the bound functions, hands each to the driver, steps a frame and clears away
 * copied trees. At the end the driver reports the faults and the classes for which it found no
 * object, and either list fails the test if it is not empty.
 */
#include "account/MWWebResponse.h"
#include "account/MartenPlatformFacade.h"
#include "account/overseas/replies/OverseasReplies.h"
#include "account/windows/MWAccCenterUI.h"
#include "account/windows/MWAccountEnterUI.h"
#include "account/windows/MWBindUI.h"
#include "account/windows/MWChangeAccUI.h"
#include "account/windows/MWLoginTypeUI.h"
#include "account/windows/MWLoginUI.h"
#include "account/windows/MWRegisterUI.h"
#include "account/windows/MWWelcomeUI.h"
#include "app/GameInstanceBindings.h"
#include "app/LoadResCommand.h"
#include "app/LogicApp.h"
#include "app/StartUpHandler.h"
#include "base/Files.h"
#include "base/ScopeExit.h"
#include "battle/flow/FightManage.h"
#include "battle/flow/FightRecords.h"
#include "battle/flow/FightSignal.h"
#include "battle/hud/FightFacade.h"
#include "battle/hud/FightTopCenterBloodSlider.h"
#include "battle/model/BulletInfo.h"
#include "battle/model/UserInfo.h"
#include "battle/skills/SkillInfo.h"
#include "battle/view/NBFightCharacter.h"
#include "battle/view/render/RenderAudioMgr.h"
#include "battle/view/render/RenderBigSkillMgr.h"
#include "battle/view/render/RenderBuffMgr.h"
#include "battle/view/render/RenderBulletMgr.h"
#include "battle/view/render/RenderDamageMgr.h"
#include "battle/view/render/RenderFaceToMgr.h"
#include "battle/view/render/RenderSkillMgr.h"
#include "bindings/Bindings.h"
#include "config/NBEncryptor.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/NBU3dAudio.h"
#include "engine/camera/NBSceneCamera.h"
#include "engine/effects/Registration.h"
#include "engine/look/NBVideoPlayer.h"
#include "engine/objects/NBEngine.h"
#include "engine/scene/GearBase.h"
#include "engine/scene/MoveActions.h"
#include "framework/core/NBDontDestroyOnLoadMgr.h"
#include "framework/util/engine/ObjectHelpers.h"
#include "login/AccountManagerWindow.h"
#include "login/LoginData.h"
#include "login/LoginWindow.h"
#include "login/PrivacyClause.h"
#include "login/ServerListWindow.h"
#include "login/messages/ServerInfo.h"
#include "login/sdk/PlatformSdkManager.h"
#include "login/sdk/hall/QQHallHandler.h"
#include "lua/Binder.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationComponents.h"
#include "platform/assets/Mesh.h"
#include "platform/assets/Template.h"
#include "platform/assets/Texture.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/core/Input.h"
#include "platform/navigation/Navigation.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Physics.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/video/VideoPlayer.h"
#include "platform/web/WebRequest.h"
#include "platform/widgets/Events.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Widget.h"
#include "resources/loading/ResourceGroup.h"
#include "resources/pools/NBObjectContainer.h"
#include "resources/pools/NBObjectPool.h"
#include "resources/update/UpdateInfo.h"
#include "story/plot/DialogFacade.h"
#include "story/plot/DialogMediator.h"
#include "tables/managers/StrDBConfigManager.h"
#include "tests/support/lua/LuaTest.h"
#include "tools/CrashReport.h"
#include "tools/DeveloperOverlays.h"
#include "tools/LogControl.h"
#include "tools/LogControlGUI.h"
#include "tools/debug/DebuggerTool.h"
#include "tools/linkpiece/RiskLinkPieceMain.h"
#include "tools/pieceeditor/RiskPieceMain.h"
#include "tools/restest/Registration.h"
#include "tools/restest/ResourcesTest.h"
#include "ui/content/containers/Registration.h"
#include "ui/content/delays/Registration.h"
#include "ui/content/fog/Registration.h"
#include "ui/content/guide/Registration.h"
#include "ui/content/images/Registration.h"
#include "ui/content/input/Registration.h"
#include "ui/content/loading/Registration.h"
#include "ui/content/look/Registration.h"
#include "ui/content/messages/Registration.h"
#include "ui/content/tweens/Registration.h"
#include "ui/content/ui3d/UI3dComponents.h"
#include "ui/content/ui3d/UI3dObjectData.h"
#include "ui/content/ui3d/UI3dObjects.h"
#include "ui/content/video/Registration.h"
#include "ui/content/waiting/Registration.h"
#include "ui/framework/controls/Registration.h"
#include "ui/framework/lists/Registration.h"
#include "ui/framework/richtext/Registration.h"
#include "ui/framework/richtext/SpriteAsset.h"
#include "ui/framework/windows/Registration.h"
#include "ui/framework/windows/UIDynamicAtlas.h"
#include "ui/update/UpdateView.h"
#include "world/explore/Joins.h"
#include "world/explore/Registration.h"
#include "world/fog/Registration.h"
#include "world/scene/SceneModels.h"
#include "world/scene/SceneStatus.h"
#include "world/switch/SceneFacade.h"

#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <span>

namespace Nimbus {
namespace {

using Vantor::CharacterPropertyUpdateInfo;
using Vantor::FightBuffCard;
using Vantor::FightFormationData;
using Vantor::FightObjectData;
using Vantor::FightObjectEudData;
using Vantor::FightObjectEudSkillData;
using Vantor::FightSummonObjectEudData;
using Vantor::FightWaveData;
using Vantor::SkillInfo;
using Vantor::UserInfo;

/// Parts of the names, as "Class.Function", of what quits, blocks, writes or deletes files or leaves this machine.
struct LeftOutFunction {
    // Matched anywhere in "Class.Function", with case, so "OpenURL" and "OpenUrl" need an entry
    // each. A leading dot ties the part to the start of the function's name: ".Quit" does not
    // match "DoQuit".
    std::string_view part;
    // For readers only; the filter compares nothing but `part`.
    std::string_view why;
};

// A match drops the function from gathering and from the attack alike. Keep a new part as narrow
// as possible, with its class where it can be named, because a short one also takes functions of
// other classes out of the test. "MartenPlatformService.Send", for one, covers every function of
// that class whose name starts with "Send".
constexpr LeftOutFunction LeftOut[] = {
    {".Quit", "ends the program"},
    {"DeleteFile", "deletes files"},
    {"DeleteModuleFile", "deletes files"},
    {"ClearPersistentData", "deletes the downloads"},
    {"CopyDir", "writes files"},
    {"WriteData", "writes files"},
    {"WriteBinary", "writes files"},
    {"WriteTxt", "writes files"},
    {"FileHelper.CreateDirectory", "writes files"},
    {"FileHelper.MoveFile", "moves files"},
    {"FileHelper.WriteAllBytes", "writes files"},
    {"TextureHelper.SaveToLocal", "writes files"},
    {"TextureHelper.CopyStreamImg", "writes files"},
    {"WebRequest.Get", "leaves the machine"},
    {"WebRequest.Post", "leaves the machine"},
    {"ConnectServer", "leaves the machine"},
    {"StartService", "leaves the machine"},
    {"OpenURL", "leaves the machine"},
    {"OpenUrl", "leaves the machine"},
    {"FogConfig.FogDataId", "writes files"},
    {"FogConfig.FogDatas", "writes files"},
    {"FogConfig.FogAlpha", "writes files"},
    {"FOWLogic.ClearCache", "writes files"},
    {"SendFastLoginToken", "leaves the machine"},
    {"SDKStatistics.init", "leaves the machine"},
    {"SetWanIP", "leaves the machine"},
    {"QQHallHandler.ReConnect", "leaves the machine"},
    {"DoQuit", "ends the program"},
    {"SDKStatistics.SaveFile", "writes files"},
    {"SDKStatistics.ClearFile", "writes files"},
    {"CaptureScreen", "writes files"},
    {"LoginMartenTest.LoginTest", "leaves the machine"},
    {"OverseasSDKMgr.Send", "leaves the machine"},
    {"MartenPlatformService.Send", "leaves the machine"},
    {"MemoryHelper.ClearPrivateContent", "deletes files"},
    {"LogControl.RequestLogWhitelist", "leaves the machine"},
    {"LogControl.SendLogToWebImmediately", "leaves the machine"},
    {"RiskLinkPieceMain.SaveToCfgFile", "writes files"},
    {"RiskLinkPieceMain.DoSaveFile", "writes files"},
    {"RiskPieceMgr.WriteCfgFile", "writes files"},
    {"RiskPieceMgr.CreateFileConfig", "writes files"},
    {"RiskPieceMgr.DelFileConfig", "deletes files"},
    {"RiskPieceMain.SaveLua", "writes files"},
    {"RiskPieceMain.SaveToFile", "writes files"},
    {"RiskPieceMain.DoSaveFile", "writes files"},
    {"NBDebugServerMgr.Init", "leaves the machine"},
    {"NBDebugServerMgr.OnCgfItemClick", "leaves the machine"},
    {"NBDebugServerMgr.OnSureBtnClick", "writes files"},
    {"NBDebugServerMgr.ClearPlatformConfig", "deletes files"},
};

/// Classes that scripts reach and the test may give no object, and why. Any other such class without one fails it,
/// so that a new binding cannot quietly escape the attack.
struct ClassWithoutObject {
    // Compared as a whole with the names that the driver reports as missing, unlike the parts
    // above.
    std::string_view name;
    std::string_view why;
};

// With no entries, every class that the driver reports as missing fails the test. `std::array` is
// used because a plain array cannot have zero elements.
constexpr std::array<ClassWithoutObject, 0> WithoutObjects{};

/// Parts of the names of what copies a tree. The driver hands one object of a class to every position, so a tree is
/// copied under itself again and again: the copies are undone after each such function, or they double each time.
constexpr std::string_view Copying[] = {"Copy", "Instantiate"};

// Each call makes a new record, so the replies built from it in `Samples` do not share one.
std::shared_ptr<MWLoginInfo> SampleRecord() {
    return std::make_shared<MWLoginInfo>("a@b.cn", MWLoginType::kMail, MWLoginStatus::kLogin, MWPasswordType::kPassword,
                                         "x5Tq9w", "", "");
}

std::set<const Entity*> LiveEntities() {
    // The pointers serve only to tell old entities from new ones. They must not be followed later,
    // since the call made in between may have destroyed some of them.
    std::set<const Entity*> live;
    for (const Entity* root : Entity::Roots()) {
        for (const Entity* entity : root->Subtree()) {
            live.insert(entity);
        }
    }
    return live;
}

/// Destroys the trees made since `before`.
void DestroyMadeSince(const std::set<const Entity*>& before) {
    std::vector<Entity*> made;
    for (Entity* root : Entity::Roots()) {
        for (Entity* entity : root->Subtree()) {
            // Only the top of each new tree is collected. If a call puts a copy A with a child B
            // under an old entity, A is taken because its parent is old, and B is skipped because
            // its parent is new. B then goes when A is destroyed, and destroying it separately
            // would touch an entity that no longer exists.
            if (!before.contains(entity) && (!entity->Parent() || before.contains(entity->Parent()))) {
                made.push_back(entity);
            }
        }
    }
    // Destruction waits until the search is over, so the trees do not change while they are being
    // walked.
    for (Entity* top : made) {
        top->DestroyNow();
    }
}

/// The bound classes of which every component is one.
constexpr std::string_view ComponentBases[] = {"Component", "Object"};

/// Each round reaches the objects that the one before it found.
constexpr int GatheringRounds = 3;

/// An atlas of one sprite of one frame.
std::shared_ptr<SpriteAsset> SampleAtlas() {
    auto atlas = std::make_shared<SpriteAsset>();
    atlas->texSource = std::make_shared<Texture>(2, 2);
    auto group = std::make_shared<SpriteInfoGroup>();
    group->tag = "sample";
    // The one entry keeps its default values.
    group->spritegroups.resize(1);
    atlas->listSpriteGroup.push_back(group);
    return atlas;
}

/// The 3D objects of canvases, which need a texture or an image with a sprite to be made.
std::shared_ptr<UI3dObjectTexture> SampleCanvasTexture() {
    // The texture is made on the spot, so this sample depends on no asset file.
    const SingleTextureObjData data(std::make_shared<Texture>(2, 2), 2, 2, false, EUIAnchor::eCenter, false, Vector3(0),
                                    Vector3(0), Vector3(1));
    return UI3dObjectTexture::Create(data);
}

std::shared_ptr<UI3dObjectSprite> SampleCanvasSprite() {
    // The image stays in the entity tree after this function returns, so the pointer to it in
    // `data` does not refer to a local object.
    Image& image = Entity::Create("sample sprite").AddComponent<Image>();
    image.SetSprite(Sprite::FromTexture(std::make_shared<Texture>(2, 2)));
    const SingleSpriteObjData data(&image, 2, 2, false, EUIAnchor::eCenter, false, Vector3(0), Vector3(0), Vector3(1));
    return UI3dObjectSprite::Create(data);
}

/// Objects that no bound function makes, or only in a battle, a scene or the game's start-up. The test fails on the
/// classes that it still lacks.
ValueList Samples() {
    // Called anew for each round, so a round does not depend on samples that earlier calls have
    // changed or ended. Objects with shared ownership go in as `shared_ptr`, and plain records are
    // wrapped by `Value::From`. Many are given null, zero or empty parts, so their members meet
    // incomplete objects as well as bad arguments. The request is made here because
    // "WebRequest.Get" is left out for scripts, and its file address keeps it on this machine. The
    // replies are built straight from body text, without any request.
    return {WebRequest::Get("file:///absent"),
            SampleAtlas(),
            std::make_shared<UserInfo>(1),
            std::make_shared<ResourceGroup>(),
            Vantor::NBFightCharacter::New(std::make_shared<SceneCharacter>(ESceneObjectType::Eudemon, nullptr, nullptr),
                                          *std::make_shared<UserInfo>(2)),
            std::make_shared<SkillInfo>(),
            std::make_shared<Vantor::RenderSkillMgr::RenderSkillInfo>(nullptr, nullptr, nullptr, true),
            std::make_shared<Vantor::RenderBigSkillMgr::RenderSkillInfo>(nullptr, nullptr),
            std::make_shared<NBMoveActionMgr>(nullptr),
            std::make_shared<AudioNode>(),
            std::make_shared<StrDBConfigManager>(),
            Value::From(FightObjectEudSkillData{}),
            Value::From(FightBuffCard{}),
            Value::From(Vantor::RenderDamageInfo(nullptr, nullptr, 0, 0)),
            Value::From(Vantor::RenderFaceToInfo()),
            Value::From(Vantor::RenderAudioInfo()),
            Value::From(Vantor::RenderAudioDelayInfo(nullptr, {}, 0)),
            Value::From(CharacterPropertyUpdateInfo{}),
            Value::From(Touch{}),
            Value::From(PointerEvent{}),
            Value::From(RayHit{}),
            Value::From(EncryptInfo{}),
            std::make_shared<Texture>(2, 2),
            std::make_shared<Mesh>(),
            Material::Create(ShaderNames::Toon),
            std::make_shared<AnimationClip>(std::vector<AnimationTrack>()),
            std::make_shared<AudioClip>(std::vector<std::int16_t>(100), 1, 8000),
            std::make_shared<Template>(Entity::CreateTemplate("sample")),
            std::make_shared<SpriteAtlas>(),
            std::make_shared<NBAtlas>(),
            std::make_shared<UpdateInfo>(),
            std::make_shared<VideoClip>(),
            SampleCanvasTexture(),
            SampleCanvasSprite(),
            Value::From(MapInfo{}),
            std::make_shared<SceneStatus_Lua>(nullptr),
            Value::From(MovePosInfo{}),
            std::make_shared<ServerInfo>(),
            std::make_shared<ServerItemInfo>(),
            std::make_shared<ServerConnectInfo>(),
            std::make_shared<LoginData>(),
            std::make_shared<SDKData>(),
            std::make_shared<LoginMediator>(),
            std::make_shared<ServerListMediator>(),
            std::make_shared<AccountManagerMediator>(),
            std::make_shared<MWLoginTypeMediator>(),
            std::make_shared<MWLoginMediator>(),
            std::make_shared<MWRegisterMediator>(),
            NBFacade::Create<MartenPlatformFacade>(),
            std::make_shared<ServerToggleItem>(Entity::Create("sample tab"), 0, ServerToggleType::Common, 0, 10),
            std::make_shared<NormalServerItem>(Entity::Create("sample server")),
            std::make_shared<MineServerItem>(Entity::Create("sample role")),
            std::make_shared<DialogMediator>(),
            std::make_shared<MWAccountEnterMediator>(),
            std::make_shared<MWBindMediator>(),
            std::make_shared<MWWelcomeMediator>(),
            std::make_shared<MWChangeAccMediator>(),
            std::make_shared<MWAccCenterMediator>(),
            std::make_shared<OverseasAccBindGoogleInfo>(R"({"status":0})"),
            std::make_shared<OverseasAccBindFBInfo>(R"({"status":0})"),
            std::make_shared<OverseasBindGoogle>("0 ok"),
            std::make_shared<OverseasBindFB>("0 ok"),
            std::make_shared<MWWebResponse_PhoneIsRegist>(R"({"status":"0","msg":"registered"})"),
            std::make_shared<MWWebResponse_PhoneCode>(R"({"status":"0"})"),
            std::make_shared<MWWebResponse_MailBind>(R"({"status":"0"})", SampleRecord()),
            std::make_shared<MWWebResponse_SetPassword>(R"({"status":"0"})", "x5Tq9w"),
            std::make_shared<MWWebResponse_UserRegist>(R"({"status":"0","isNew":1})", SampleRecord()),
            std::make_shared<MWWebResponse_UserLogin>(R"({"status":"0","data":{"token":"t7"}})", SampleRecord()),
            NBFacade::Create<DialogFacade>(),
            std::make_shared<Vantor::FightCenterMediator>(),
            std::make_shared<Vantor::FightFlowTextMediator>(),
            NBFacade::Create<Vantor::FightFacade>(),
            std::make_shared<Vantor::BloodBuffData>(),
            std::make_shared<Vantor::BulletInfo>(3),
            std::make_shared<Vantor::RenderBulletMgr::RenderBulletInfo>(),
            std::make_shared<Vantor::RenderBuffMgr::RenderBuffInfo>(),
            std::make_shared<Vantor::RenderBuffMgr::RenderBuffEffectInfo>(),
            std::make_shared<Vantor::RenderBuffMgr::RenderBuffAlpha>(),
            std::make_shared<Vantor::RenderBuffMgr::RenderBuffAlphaRender>(),
            std::make_shared<Vantor::RenderBuffEndMgr::RenderBuffEndInfo>()};
}

// Holds everything that has to exist before the driver starts. The base class is constructed
// first, then the members below in the order of their declaration, and only then does the
// constructor's body run.
struct HostileTest : LuaTest {
    HostileTest() : LuaTest({BindClient}) {
        // The component types of the client, group by group. When a binding for a new component
        // class is added, its registration belongs here too; otherwise the class may turn up in
        // the final check as one without an object. The members below have already created their
        // components by this point, as member initializers run before the body.
        RegisterAnimationComponents();
        RegisterAudioComponents();
        RegisterCameraComponents();
        RegisterControlComponents();
        RegisterEffectComponents();
        RegisterFrameworkComponents();
        RegisterLookComponents();
        RegisterNavigationComponents();
        RegisterObjectComponents();
        RegisterParticleComponents();
        RegisterPhysicsComponents();
        RegisterPoolComponents();
        RegisterRenderComponents();
        RegisterSceneComponents();
        RegisterSoundComponents();
        RegisterUpdateComponents();
        RegisterUtilComponents();
        RegisterVideoComponents();
        RegisterWidgetComponents();
        RegisterWindowComponents();
        RegisterListComponents();
        RegisterRichTextComponents();
        RegisterGuideComponents();
        RegisterInputComponents();
        RegisterTweenComponents();
        RegisterPrivacyComponents();
        RegisterLoginWindows();
        RegisterAccountWindows();
        RegisterSdkComponents();
        RegisterHallComponents();
        RegisterAppComponents();
        RegisterStartUpComponents();
        RegisterImageComponents();
        RegisterFadeAndBloomComponents();
        RegisterFogComponents();
        RegisterVideoWidgetComponents();
        RegisterMessageComponents();
        RegisterWaitComponents();
        RegisterLoadingComponents();
        RegisterDelayComponents();
        RegisterUi3dComponents();
        RegisterWorldFogComponents();
        RegisterExploreComponents();
        RegisterContainerComponents();
        RegisterWorldComponents();
        RegisterDialogComponents();
        Vantor::RegisterFightHudComponents();
        // These classes are registered one at a time, not through a function for a group.
        ComponentType::Register<LogControl>();
        ComponentType::Register<CatchCrash>();
        ComponentType::Register<LogControlGUI>();
        ComponentType::Register<FPSM>();
        ComponentType::Register<Gather>();
        ComponentType::Register<BattleGrid>();
        RegisterLinkPieceComponents();
        RegisterPieceEditorComponents();
        ComponentType::Register<DebuggerTool>();
        RegisterResourcesTest();
        // The result is not needed here. The call makes sure that both program objects exist
        // before the first round.
        ProgramObjects();
    }

    // The flag is static and `ProgramObjects` clears it, so without this line later tests in the
    // same process would create a `LogicApp` that does not boot its modules.
    ~HostileTest() override { LogicApp::BootsModules = true; }

    /// The start-up object and the application object, as the first level and the main scene make them, but without
    /// the start-up's run to the update or the boot of the modules. Made again when the calls have ended them.
    std::array<Component*, 2> ProgramObjects() {
        // `startUp` tests as empty at first and again once the component has been destroyed, so
        // calling this function repeatedly creates an object only when one is lacking.
        if (!startUp) {
            startUp = &Entity::Create("Platform").AddComponent<StartUpHandler>();
            // Adding the component sets its routines going. They are stopped at once, before a
            // frame can carry them further.
            startUp->StopAllRoutines();
        }
        if (!LogicApp::instance()) {
            // Must come before the component is added, as the flag has to be down by the time the
            // new object looks at it.
            LogicApp::BootsModules = false;
            Entity::Create("LogicApp").AddComponent<LogicApp>();
        }
        // The application object is read back through `instance()`, which the new component has
        // set by now.
        return {startUp.Get(), LogicApp::instance()};
    }

    // Passed to the driver in every round, so it is a member and lives as long as the test.
    NBObjectPool pool{"sample"};
    /// A door, which no bound function hands out but on a built board.
    Ref<TreeMap::NBDoorBehaviour> door = &Entity::Create("sample door").AddComponent<TreeMap::NBDoorBehaviour>();
    /// The "Log" object's control and a crash catcher, which the level set-up makes.
    Ref<LogControl> logControl = &Entity::Create("Log").AddComponent<LogControl>();
    // `logControl` above must stay declared before `logPanel` below: members are initialized in
    // that order, and the panel is added to the control's entity.
    Ref<CatchCrash> crashCatcher = &Entity::Create("sample crash catcher").AddComponent<CatchCrash>();
    /// The panel beside the control, and the developer overlays that scenes carry.
    Ref<LogControlGUI> logPanel = &logControl->GetEntity().AddComponent<LogControlGUI>();
    // Unlike the door, these overlays are not handed to the driver by the test. Each sits on an
    // entity of its own in the tree.
    Ref<FPSM> frameMeter = &Entity::Create("sample frame meter").AddComponent<FPSM>();
    Ref<Gather> hotKeys = &Entity::Create("sample hot keys").AddComponent<Gather>();
    Ref<BattleGrid> battleGrid = &Entity::Create("sample battle grid").AddComponent<BattleGrid>();
    Ref<ResourcesTest> resourcePanel = &Entity::Create("sample resource panel").AddComponent<ResourcesTest>();
    /// Only the start-up itself reaches it.
    Ref<StartUpHandler> startUp;
    /// The boot's command, which scripts know only as a `Shared`; it is never started here.
    std::shared_ptr<LoadResCommand> boot = std::make_shared<LoadResCommand>();

    /// Only the members of the given classes, when there are any. Set NIMBUS_TRACE to see which call was the last
    /// before a crash.
    void ForEachFunction(const LuaTable& driver, std::string_view step,
                         std::span<const std::string_view> classes = {}) {
        // The list is fetched once and walked twice, first to count and then to call.
        const std::vector<Lua::BoundFunction> functions = Lua::BoundFunctions();
        // Entries that share an identity are overloads of one function. If three signatures stand
        // behind one name, its count is 3 and the driver is told that the function is overloaded.
        // Counting covers the whole list before any filter applies, so the answer is the same
        // whichever classes are asked for.
        std::map<const void*, int> overloads;
        for (const Lua::BoundFunction& bound : functions) {
            ++overloads[bound.function->Identity()];
        }
        for (const Lua::BoundFunction& bound : functions) {
            // An empty list of classes means no restriction.
            if (!classes.empty() && std::ranges::find(classes, bound.className) == classes.end()) {
                continue;
            }
            const std::string name = bound.className + "." + bound.name;
            // Must stand before the call: a function that matches is never run, in any step.
            if (std::ranges::any_of(LeftOut, [&](auto left) { return name.find(left.part) != std::string::npos; })) {
                continue;
            }
            // `std::endl` flushes the line before the call is made, so the last name is already
            // written if the program goes down in it.
            if (std::getenv("NIMBUS_TRACE")) {
                std::cerr << step << " " << name << std::endl;
            }
            // One number for each parameter, in order. A function without parameters passes an
            // empty list.
            std::vector<unsigned> kinds;
            for (const Lua::Parameter& parameter : bound.parameters) {
                kinds.push_back(parameter.kinds);
            }
            const bool copies =
                std::ranges::any_of(Copying, [&](auto part) { return name.find(part) != std::string::npos; });
            // Taken right before the call, and only for functions that copy, because walking every
            // tree for each bound function would be slow. For the others the set stays empty and
            // is not used.
            const std::set<const Entity*> before = copies ? LiveEntities() : std::set<const Entity*>();
            // `step` is the name of the driver's own method, "Gather" or "Attack", so both passes
            // share this loop and its filters.
            driver.CallMethod(step, name, bound.function, kinds, overloads[bound.function->Identity()] > 1);
            // What a bad argument has set going must not crash later either.
            Step();
            // The clean-up follows the frame, so the copies live through one step like anything
            // else and trees made during that step go with them.
            if (copies) {
                DestroyMadeSince(before);
            }
        }
    }
};

TEST_F(HostileTest, EveryBoundFunctionSurvivesBadArguments) {
    // Remembers the current folder now, before it changes, and returns to it however the test
    // ends. Other tests in the process rely on relative paths of their own.
    const ScopeExit back([before = std::filesystem::current_path()] { std::filesystem::current_path(before); });
    // Whatever a call still writes under a relative name ends up in the fixture's folder.
    std::filesystem::current_path(folder.Path());
    // Bad arguments are expected to bring a flood of logged errors, which would bury the useful
    // output.
    EngineLog::SetPrinting(false);

    // The chunk returns a table of functions. The calls below fix their order: rounds of
    // `BeginRound` and `Gather`, then `Prefer` and `Attack`, and the reports last.
    const auto driver = Run<LuaTablePtr>(ReadFile(SourcePath("tests/bindings/hostile/driver.lua")));
    // An object found in the first round can have its members called in the second, and what those
    // return can be used in the third.
    for (int round = 0; round < GatheringRounds; ++round) {
        // Records that scripts get as copies, and a pool that only a container hands out.
        driver->CallMethod("BeginRound", Samples(), FightObjectEudData(), FightObjectData(), FightSummonObjectEudData(),
                           FightWaveData(), FightFormationData(), pool, boot, startUp.Get(), door.Get());
        // No class list is given, so gathering runs over all bound functions but the ones left
        // out.
        ForEachFunction(*driver, "Gather");
    }
    // The driver holds one object for each class and hands it to the members of its bases too, so the program's own
    // components meet those members only here. These end them, and the attack below makes others where it needs them.
    for (Component* object : ProgramObjects()) {
        // Makes the driver use this very object for the base members, where it would otherwise
        // take the one it holds for the class.
        driver->CallMethod("Prefer", object);
        ForEachFunction(*driver, "Attack", ComponentBases);
    }
    // Clears the preference, so the full attack uses the driver's own choice of objects again.
    driver->CallMethod("Prefer", nullptr);
    // Comes last of the calls because it may end objects that the earlier passes needed.
    ForEachFunction(*driver, "Attack");

    // An expectation and not an assertion, so the check for missing classes and the clean-up below
    // still run when there are faults.
    EXPECT_THAT(driver->InvokeMethod<std::vector<std::string>>("Faults"), testing::IsEmpty());
    std::vector<std::string> unexplained;
    for (const std::string& name : driver->InvokeMethod<std::vector<std::string>>("Missing")) {
        // A reported class is forgiven only if `WithoutObjects` names it exactly.
        if (std::ranges::none_of(WithoutObjects, [&](auto without) { return without.name == name; })) {
            unexplained.push_back(name);
        }
    }
    EXPECT_THAT(unexplained, testing::IsEmpty()) << "Register their components, or add samples of them";
    std::cout << driver->InvokeMethod<std::string>("Summary") << std::endl;
    // Ends what the attack has left behind. The errors are taken afterwards, so that those logged
    // by the restart are collected too and none is left over when the fixture closes.
    RestartEngine();
    TakeErrors();
}

} // namespace
} // namespace Nimbus
