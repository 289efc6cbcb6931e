#include "tests/support/scene/TestScene.h"

#include "engine/audio/NBU3dAudio.h"
#include "engine/scene/GearBase.h"
#include "platform/animation/AnimationComponents.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Folders.h"
#include "platform/navigation/Navigation.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Physics.h"
#include "platform/render/Graphics.h"
#include "resources/loading/ResourceMgr.h"
#include "tests/support/Paths.h"
#include "tests/support/resources/TestResources.h"

namespace Nimbus {

void StartSceneEngine() {
    RegisterAnimationComponents();
    RegisterAudioComponents();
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
    parking.SetActive(false);
    NBEngine::SetTempRoot(&parking.GetTransform());
}

void StartSampleSceneEngine() {
    Folders::SetPackage(BuildPath("sandbox/package"));
    StartSceneEngine();
}

PartDataPtr Part(int type, std::uint32_t modelId) {
    using namespace NBAvatarPartType;
    using enum ESkeleton;
    if (type == MOUNT) {
        return std::make_shared<NBAvatarPartData>(type, modelId, eMountZuo, eMainObject, None);
    }
    if (type == CLOTH) {
        return std::make_shared<NBAvatarPartData>(type, modelId, eMount, eMountZuo, MOUNT);
    }
    const ESkeleton slot = type == BACK ? eBone_Back : type == RHAND ? eRHandPoint : eHeadPoint;
    return std::make_shared<NBAvatarPartData>(type, modelId, slot, eMainObject, CLOTH);
}

} // namespace Nimbus
