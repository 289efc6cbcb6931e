/*
 * Keeps the scene's elements and characters and hands the work to its parts: one layer holds the
 * elements, another listens to them, and the render part steps the characters. An added character
 * goes to both layers and into `charList`, which decides who breathes while rendering is on.
 */
#include "engine/scene/NBScene.h"

#include "engine/objects/SafeWalk.h"
#include "engine/scene/GearBase.h"

namespace Nimbus {

SceneRender::SceneRender(NBScene& scene) : mNBScene(scene) {}

void SceneRender::Render() {
    if (_isRendering && mNBScene) {
        WalkSafely(mNBScene->charList, [](SceneCharacter& character) { character.Breathe(); });
    }
}

SceneStatusBase::SceneStatusBase(NBScene* scene) : m_scene(scene) {}

// Members are built in the order of their declaration, so the interactive layer gets the scene
// before `elements` exists and must not use it while being constructed.
NBScene::NBScene()
    : sign(std::make_shared<EngineSceneSignal>()),
      render(std::make_shared<SceneRender>(*this)),
      interactiveLayer(std::make_shared<InteractiveLayer>(*this)),
      elements(std::make_shared<ElementLayer>(*this)) {}

void NBScene::Regiest(Transform* root, Ref<NBSceneCamera> camera) {
    sceneCamera = std::move(camera);
    elements->AddToStage(root);
}

void NBScene::AddGearObj(GearBase& gear) {
    interactiveLayer->AddListenerItem(*gear.listenerObj());
}

void NBScene::AddElement(ElementPtr element) {
    if (element) {
        elements->AddElement(element);
        interactiveLayer->AddListenerItem(*element);
        element->AddToStage();
    }
}

void NBScene::RemoveElement(ElementPtr element) {
    if (!element) {
        return;
    }
    elements->RemoveElement(element);
    // A listener may have put it back on stage.
    if (elements->GetElement(element->ID()) != element) {
        interactiveLayer->RemoveListenerItem(*element);
    }
}

void NBScene::RemoveElementById(std::uint32_t id, int) {
    elements->RemoveElement(elements->GetElement(id));
}

ElementPtr NBScene::GetElementById(std::uint32_t id, int) const {
    return elements->GetElement(id);
}

// `mainChar` is kept, so GetCharacterById can still return it.
void NBScene::RemoveAllElement() {
    charList.clear();
    elements->RemoveAllElement();
}

void NBScene::AddCharacter(CharacterPtr character) {
    AddElement(character);
    AddUnique(charList, std::move(character));
}

void NBScene::RemoveCharacter(CharacterPtr character) {
    if (character) {
        RemoveElement(character);
        std::erase(charList, character);
    }
}

// The main character is tried first, since it need not be in `charList`. An unknown id gives null.
CharacterPtr NBScene::GetCharacterById(std::uint32_t id) const {
    if (mainChar && mainChar->ID() == id) {
        return mainChar;
    }
    const auto found = std::ranges::find_if(charList, [id](const CharacterPtr& one) { return one && one->ID() == id; });
    return found == charList.end() ? nullptr : *found;
}

} // namespace Nimbus
