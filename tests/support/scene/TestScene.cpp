/*
 * Starts the scene engine for a test and builds small pieces to use in it, namely a camera rig and
 * avatar parts. Component types are registered first, then the resources start, and only then does
 * NBEngine receive the managers and its two lasting entities. The camera rig hangs under the
 * engine's object root, so the engine has to be started before one is added.
 */
#include "tests/support/scene/TestScene.h"

#include "engine/audio/NBU3dAudio.h"
#include "engine/camera/NBSceneCamera.h"
#include "engine/scene/GearBase.h"
#include "platform/animation/AnimationComponents.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Folders.h"
#include "platform/navigation/Navigation.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "resources/loading/ResourceMgr.h"
#include "tests/support/Paths.h"
#include "tests/support/resources/TestResources.h"

namespace Nimbus {

void StartSceneEngine() {
    RegisterAnimationComponents();
    RegisterAudioComponents();
    RegisterCameraComponents();
    RegisterNavigationComponents();
    RegisterObjectComponents();
    RegisterParticleComponents();
    RegisterPhysicsComponents();
    RegisterRenderComponents();
    RegisterSceneComponents();
    RegisterSoundComponents();
    StartResources();

    using namespace ResourceMgr;
    NBEngine::InitRes(m_ResMgr(), m_SceneMgr(), m_AudioMgr(), m_AnimationMgr(), m_LanResMgr());
    Entity& application = Entity::Create("application");
    application.KeepAcrossLevels();
    NBEngine::Regiest(&application.GetTransform());
    Entity& parking = Entity::Create("[TempObj]");
    parking.KeepAcrossLevels();
    // Switched off before it is handed over, so that whatever is hung under it is inactive too.
    parking.SetActive(false);
    NBEngine::SetTempRoot(&parking.GetTransform());
}

void StartSampleSceneEngine() {
    // Has to come first, because StartSceneEngine looks for the manifests in this folder at once.
    Folders::SetPackage(BuildPath("sandbox/package"));
    StartSceneEngine();
}

NBSceneCamera& AddCameraRig() {
    Entity& rig = Entity::Create("rig", &NBEngine::objRoot()->GetEntity());
    rig.SetTag(std::string(Camera::MainTag));
    rig.AddComponent<Camera>();
    for (const char* name : {"PreCamera", "TopCamera"}) {
        Camera& overlay = Entity::Create(name, &rig).AddComponent<Camera>();
        // Clearing only depth keeps the colours already drawn, and an empty culling mask draws no
        // layer, so these two cameras leave the picture as it is.
        overlay.clearMode = ClearMode::DepthOnly;
        overlay.cullingMask = 0;
    }
    return rig.AddComponent<NBSceneCamera>();
}

// The last argument of each part names the type it depends on: MOUNT has None, CLOTH has MOUNT,
// and the rest have CLOTH.
PartDataPtr Part(int type, std::uint32_t modelId) {
    using namespace NBAvatarPartType;
    using enum ESkeleton;
    if (type == MOUNT) {
        return std::make_shared<NBAvatarPartData>(type, modelId, eMountZuo, eMainObject, None);
    }
    if (type == CLOTH) {
        return std::make_shared<NBAvatarPartData>(type, modelId, eMount, eMountZuo, MOUNT);
    }
    // A type other than BACK and RHAND falls through to eHeadPoint, so a new type that hangs
    // elsewhere needs its own case here.
    const ESkeleton slot = type == BACK ? eBone_Back : type == RHAND ? eRHandPoint : eHeadPoint;
    return std::make_shared<NBAvatarPartData>(type, modelId, slot, eMainObject, CLOTH);
}

} // namespace Nimbus
