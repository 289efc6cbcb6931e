/*
 * Builds and drives the 2D backdrop, and holds small components that switch level objects off.
 * SceneBG::Make loads a template and records the instance; SetTexture and SetEffect then fill it,
 * and enabling, disabling or a finished texture load updates the cameras. DeActiveScene acts
 * through the world scene's keyed switch, while HideOtherGameObject switches its target directly.
 * Both remember what they found, to undo it later.
 */
#include "world/scene/SceneBackground.h"

#include "engine/camera/NBSceneCamera.h"
#include "engine/effects/NBU3dEffect.h"
#include "engine/objects/NBEngine.h"
#include "engine/scene/NBScene.h"
#include "engine/scene/WorldPorts.h"
#include "framework/log/Log.h"
#include "platform/core/ComponentType.h"
#include "platform/core/Entity.h"
#include "platform/core/Fields.h"
#include "platform/render/Camera.h"
#include "resources/loading/ResourceGroup.h"
#include "ui/content/images/TextureAssets.h"
#include "world/scene/NBGameScene.h"
#include "world/scene/PlayStoryGear.h"

namespace Nimbus {

namespace {

constexpr char TextureChild[] = "EudBG";
constexpr char CameraChild[] = "Camera";

template <class T>
T* ChildComponent(const Entity& entity, const char* child) {
    const Entity* found = entity.FindChild(child);
    return found ? found->GetComponent<T>() : nullptr;
}

} // namespace

void SceneBG::Describe(Fields& fields) {
    fields.Add("m_texture", &SceneBG::m_texture);
    fields.Add("m_camera", &SceneBG::m_camera);
}

void SceneBG::OnCreated() {
    // References that are already set win; the child lookup only fills gaps.
    if (!m_texture) {
        m_texture = ChildComponent<TextureAssets>(GetEntity(), TextureChild);
    }
    if (!m_camera) {
        m_camera = ChildComponent<Camera>(GetEntity(), CameraChild);
    }
    GetEntity().KeepAcrossLevels();
}

SceneBG* SceneBG::Make() {
    const NBEngine::Manager& scenes = NBEngine::sceneMgr();
    const ResourcePtr resource = scenes ? scenes->GetResourceById(TemplateId) : nullptr;
    if (resource) {
        // False reads it now.
        NBResourceManager::Load(resource, false);
    }
    Entity* made = resource && resource->Res() ? ResourceHelper::Instantiate(resource.get()) : nullptr;
    SceneBG* background = made ? made->GetComponent<SceneBG>() : nullptr;
    if (!background) {
        Log::Write(LogLevel::ERROR, "the scene background {0} is missing or has no SceneBG", TemplateId);
        // An object without SceneBG would otherwise stay behind with nothing holding it.
        if (made) {
            made->Destroy();
        }
        return nullptr;
    }
    // Recorded only on success, so after a failure NBGameScene::SetSceneBG tries again at its next
    // call.
    m_instance = background;
    return background;
}

void SceneBG::SetSceneCameraFlags(bool state) {
    if (m_camera && m_texture) {
        const int width = m_texture->Width();
        // A texture 512 wide gives 512 / 256 * 0.53 = 1.06; a width of 0 falls back to 0.53.
        m_camera->orthographicSize = width == 0 ? SizePerWidth : static_cast<float>(width) / WidthUnit * SizePerWidth;
    }
    const NBScene* scene = GameWorld::Get().Scene();
    Camera* main = scene && scene->sceneCamera ? scene->sceneCamera->main.Get() : nullptr;
    if (main) {
        main->clearMode = state ? ClearMode::DepthOnly : ClearMode::Color;
    }
}

void SceneBG::SetTexture(std::uint32_t textureId) {
    // Kept even without a texture component, so TextureId answers with the last id asked for.
    m_textureId = textureId;
    if (!m_texture) {
        return;
    }
    // The load may outlast the backdrop; the Ref then turns null, where a bare pointer would
    // dangle.
    const Ref<SceneBG> self(this);
    // The backdrop may have been switched off while the texture was on its way.
    m_texture->SetResourceId(textureId, [self] {
        if (self) {
            self->SetSceneCameraFlags(self->IsLive());
        }
    });
}

void SceneBG::SetEffect(std::uint32_t effectId) {
    if (!m_texture) {
        return;
    }
    // The old effect goes even when the new id is the same, so setting an id again starts its
    // effect afresh.
    if (m_effect) {
        m_effect->Destroy(true);
        m_effect = nullptr;
    }
    if (effectId == 0) {
        return;
    }
    m_effect = NBU3dEffect::Create(effectId);
    m_effect->SetParent(&m_texture->GetTransform());
    m_effect->SetLocalPosition(Vector3(0));
    m_effect->SetLocalDirection(Vector3(0));
    m_effect->SetScale(Vector3(1));
}

std::uint32_t SceneBG::GetEffectID() const {
    return m_effect ? m_effect->ID() : 0;
}

void DeActiveScene::Describe(Fields& fields) {
    fields.Add("sceneCJ", &DeActiveScene::sceneCJ);
}

void DeActiveScene::OnStarted() {
    auto* scene = dynamic_cast<NBGameScene*>(GameWorld::Get().Scene());
    sceneCJ = scene ? scene->GetCJObj() : nullptr;
    if (sceneCJ) {
        // The object's name is the key, so it must not change before OnDestroyed releases it. A
        // sceneCJ that is set also means that the scene was found.
        scene->SetCJEnabled(GetEntity().Name(), false);
    }
}

void DeActiveScene::OnDestroyed() {
    auto* scene = dynamic_cast<NBGameScene*>(GameWorld::Get().Scene());
    // If the root is already gone, there is nothing to switch on again.
    if (sceneCJ && scene) {
        scene->SetCJEnabled(GetEntity().Name(), true);
    }
}

void HideOtherGameObject::Describe(Fields& fields) {
    fields.Add("objPath", &HideOtherGameObject::objPath);
}

void HideOtherGameObject::OnStarted() {
    // Kept for Desotry, since a search would not find the object once it is off.
    target = Entity::Find(objPath);
    if (target) {
        target->SetActive(false);
    }
}

void HideOtherGameObject::Desotry() {
    if (target) {
        target->SetActive(true);
    }
}

void RegisterWorldSceneComponents() {
    ComponentType::Register<SceneBG, DeActiveScene, HideOtherGameObject, PlayStoryGear>();
}

} // namespace Nimbus
