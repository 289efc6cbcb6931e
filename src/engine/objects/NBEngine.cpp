/*
 * Keeps the resource managers, the audio manager and the scene roots in one engine system, where
 * free functions set and read them. The boot fills them in through several separate calls, so a
 * reader may find one set while another is still null.
 */
#include "engine/objects/NBEngine.h"

#include "engine/objects/IAudioManager.h"
#include "engine/objects/NBAnimationManager.h"
#include "engine/objects/NBU3dModel.h"
#include "platform/core/Engine.h"

namespace Nimbus {

namespace {

// The resource managers are shared, so they live at least as long as they are held here; the audio
// manager and the roots are held through `Ref`.
struct Holdings final : System {
    NBEngine::Manager m_ResMgr;
    NBEngine::Manager m_audioResMgr;
    NBEngine::Manager m_lanResMgr;
    NBEngine::Manager m_animationResMgr;
    NBEngine::Manager sceneMgr;
    Ref<IAudioManager> m_audioMgr;
    Ref<Transform> m_ObjRoot;
    Ref<Transform> tempRoot;
};

Holdings& Held() {
    return Engine::Get<Holdings>();
}

} // namespace

// Replaces all five at once, so a null argument clears the manager held before. The scene manager
// can also be replaced alone.
void NBEngine::InitRes(Manager general, Manager scene, Manager audio, Manager animation, Manager language) {
    Holdings& held = Held();
    held.m_ResMgr = std::move(general);
    held.sceneMgr = std::move(scene);
    held.m_audioResMgr = std::move(audio);
    held.m_animationResMgr = std::move(animation);
    held.m_lanResMgr = std::move(language);
}

void NBEngine::Regiest(Transform* objectRoot) {
    Held().m_ObjRoot = objectRoot;
}

void NBEngine::RegiestAudioManager(IAudioManager* manager) {
    Held().m_audioMgr = manager;
}

// Gives a reference to the held pointer, which shows a later replacement; copy it to keep the
// present manager.
const NBEngine::Manager& NBEngine::resMgr() {
    return Held().m_ResMgr;
}

const NBEngine::Manager& NBEngine::audioResMgr() {
    return Held().m_audioResMgr;
}

const NBEngine::Manager& NBEngine::lanResMgr() {
    return Held().m_lanResMgr;
}

const NBEngine::Manager& NBEngine::animationResMgr() {
    return Held().m_animationResMgr;
}

const NBEngine::Manager& NBEngine::sceneMgr() {
    return Held().sceneMgr;
}

void NBEngine::SetSceneMgr(Manager manager) {
    Held().sceneMgr = std::move(manager);
}

IAudioManager* NBEngine::audioMgr() {
    return Held().m_audioMgr.Get();
}

Transform* NBEngine::objRoot() {
    return Held().m_ObjRoot.Get();
}

Transform* NBEngine::tempRoot() {
    return Held().tempRoot.Get();
}

void NBEngine::SetTempRoot(Transform* root) {
    Held().tempRoot = root;
}

void RegisterObjectComponents() {
    ComponentType::Register<NBAnimation, NBBehaviour, NBTriggerBehaviour, PetrifiedControl>();
}

} // namespace Nimbus
