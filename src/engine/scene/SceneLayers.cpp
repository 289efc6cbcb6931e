/*
 * Stores a scene's elements by id and passes clicks, appearances and triggers on as scene signals.
 * An element leaves in two steps: `RemoveElement` takes it out of the map and parks it, and
 * `ClearRemoves` destroys what is parked. The main character is spared where the others are
 * destroyed. Scenery and elements share the click handlers; scenery comes with an empty target.
 */
#include "engine/scene/SceneLayers.h"

#include "engine/objects/SafeWalk.h"
#include "engine/scene/NBScene.h"
#include "framework/log/Log.h"

namespace Nimbus {

ElementLayer::ElementLayer(NBScene& scene) : NBU3dObject("ElementLayer", true), mNBScene(scene) {}

void ElementLayer::AddElement(const ElementPtr& element) {
    if (!element) {
        return;
    }
    if (element->ID() == 0) {
        Log::Write(LogLevel::ERROR, "场景添加了ID为0的对象");
        return;
    }
    mObjs.TryAdd(element->ID(), element);
    // A parked element that comes back must leave the list, or the next `ClearRemoves` would
    // destroy it while it is stored.
    std::erase(mRemoveObjs, element);
    AttachU3dObject(element.get(), element->LocalPosition(), element->LocalDirection());
}

void ElementLayer::RemoveElement(ElementPtr element) {
    const ElementPtr stored = element ? GetElement(element->ID()) : nullptr;
    if (!stored) {
        return;
    }
    // The id may belong to another element: with A stored under 7, removing a B whose id is also 7
    // leaves A in the map and parks only B.
    if (stored == element) {
        mObjs.erase(element->ID());
    }
    // Listed first, so that a listener which adds it again takes it off the list.
    AddUnique(mRemoveObjs, element);
    element->Remove();
}

ElementPtr ElementLayer::GetElement(std::uint32_t id) const {
    const ElementPtr* element = mObjs.Find(id);
    return element ? *element : nullptr;
}

void ElementLayer::RemoveAllElement() {
    // Listeners may add and remove elements, and none of those they add may be left behind unstored.
    std::vector<ElementPtr> removed;
    // Takes the first entry afresh on each pass, since `Remove` may change the map and an iterator
    // kept across it might not be valid.
    while (!mObjs.empty()) {
        const auto [id, element] = *mObjs.begin();
        mObjs.erase(id);
        // Added again by a listener after its turn: it leaves the map but is not removed twice, so
        // adding it back cannot keep the loop going.
        if (std::ranges::count(removed, element) != 0) {
            continue;
        }
        removed.push_back(element);
        element->Remove();
        if (element != MainCharacter()) {
            element->Destroy();
        }
    }
    // The loop has taken the main character out too, so it is stored again here.
    if (const ElementPtr mainCharacter = MainCharacter()) {
        mObjs.TryAdd(mainCharacter->ID(), mainCharacter);
    }
    ClearRemoves();
}

void ElementLayer::ClearRemoves() {
    while (!mRemoveObjs.empty()) {
        const ElementPtr element = mRemoveObjs.front();
        // Off the list before `Destroy`, so that the loop holds even if the list changes
        // meanwhile. The main character leaves it undestroyed.
        mRemoveObjs.erase(mRemoveObjs.begin());
        if (element != MainCharacter()) {
            element->Destroy();
        }
    }
}

void ElementLayer::AddToStage(Transform* root) {
    SetParent(root);
    if (IsExist()) {
        GameObject()->KeepAcrossLevels();
    }
}

ElementPtr ElementLayer::MainCharacter() const {
    // Without a scene this is null, which equals no stored element, so none is spared.
    return mNBScene ? mNBScene->mainChar : nullptr;
}

InteractiveLayer::InteractiveLayer(NBScene& scene) : BehaviourListener(scene), _nbscene(scene) {}

void InteractiveLayer::SetActiveArea(Entity* root) {
    if (!root) {
        return;
    }
    for (const Collider* collider : root->GetComponentsInChildren<Collider>()) {
        Entity& scenery = collider->GetEntity();
        if (scenery.Layer() == ELayer::Layer_Default || scenery.Layer() == ELayer::Layer_TerrainObject) {
            MakeClickable(scenery);
        }
    }
    // The root is made clickable even without a collider, unless it has a behaviour already.
    if (!root->GetComponent<NBBehaviour>()) {
        MakeClickable(*root);
    }
}

void InteractiveLayer::MakeClickable(Entity& scenery) {
    NBBehaviour& behaviour = scenery.AddComponent<NBBehaviour>();
    behaviour.BehaType = EBehaviourType::e_BehaviourType_Terrain;
    behaviour.AddListener(SharedFrom(this));
}

void InteractiveLayer::AddListenerItem(BaseElement& element) {
    // Listeners go off first, so that adding an element twice does not double its signals.
    RemoveListenerItem(element);
    if (BehaviourListener* clicks = element.ClickListenerObj.get()) {
        clicks->mouseDownSignal().AddListener({this, &InteractiveLayer::MouseDownItemHandler});
        clicks->mouseUpAsButtonSignal().AddListener({this, &InteractiveLayer::MouseUpAsButtonItemHandler});
    }
    // These are linked even for an element that has no click listener.
    element.Appear().AddListener({this, &InteractiveLayer::OnElementAppear});
    element.DisAppear().AddListener({this, &InteractiveLayer::OnElementDisAppear});
}

void InteractiveLayer::RemoveListenerItem(BaseElement& element) {
    if (BehaviourListener* clicks = element.ClickListenerObj.get()) {
        clicks->mouseDownSignal().RemoveListener({this, &InteractiveLayer::MouseDownItemHandler});
        clicks->mouseUpAsButtonSignal().RemoveListener({this, &InteractiveLayer::MouseUpAsButtonItemHandler});
    }
    element.Appear().RemoveListener({this, &InteractiveLayer::OnElementAppear});
    element.DisAppear().RemoveListener({this, &InteractiveLayer::OnElementDisAppear});
}

void InteractiveLayer::AddListenerItem(TriggerListener& listener) {
    listener.triggerEnterSignal().AddListener({this, &InteractiveLayer::TriggerHandler});
}

void InteractiveLayer::MouseDownItemHandler(int, Vector3 point, const Value& target) {
    _nbscene->sign->interactive().Dispatch(EngineSceneSignal::Press, target.AsObject<BaseElement>(), point);
}

void InteractiveLayer::MouseUpAsButtonItemHandler(int, Vector3 point, const Value& target) {
    _nbscene->sign->interactive().Dispatch(EngineSceneSignal::Click, target.AsObject<BaseElement>(), point);
}

void InteractiveLayer::OnElementAppear(const ElementPtr& element) {
    _nbscene->sign->appearElement().Dispatch(element);
}

void InteractiveLayer::OnElementDisAppear(const ElementPtr& element) {
    _nbscene->sign->disappearElement().Dispatch(element);
}

void InteractiveLayer::TriggerHandler(Collider* other, const Value& target) {
    _nbscene->sign->trigger().Dispatch(target, other);
}

} // namespace Nimbus
