#pragma once

#include "base/OrderedMap.h"
#include "engine/scene/BaseElement.h"

namespace Nimbus {

/// Holds a scene's elements by id, under one entity that survives level changes.
class ElementLayer final : public NBU3dObject {
public:
    explicit ElementLayer(NBScene& scene);

    /// Refuses the id 0, and ignores null. An id that is taken keeps its first element.
    void AddElement(const ElementPtr& element);
    /// Parks it until `ClearRemoves`.
    void RemoveElement(ElementPtr element);
    ElementPtr GetElement(std::uint32_t id) const;
    /// Destroys all but the main character, which stays stored and parked.
    void RemoveAllElement();
    void ClearRemoves();
    void AddToStage(Transform* root);

private:
    ElementPtr MainCharacter() const;

    Ref<NBScene> mNBScene;
    OrderedMap<std::uint32_t, ElementPtr> mObjs;
    std::vector<ElementPtr> mRemoveObjs;
};

/// Routes clicks, appearances and triggers into the scene's signals. Its switch guards only clicks on the scenery.
class InteractiveLayer final : public BehaviourListener {
public:
    explicit InteractiveLayer(NBScene& scene);

    /// Makes the scenery under that root clickable.
    void SetActiveArea(Entity* root);
    void AddListenerItem(BaseElement& element);
    void RemoveListenerItem(BaseElement& element);
    void AddListenerItem(TriggerListener& listener);

private:
    void MousedownHandler(int button, Vector3 point) override { MouseDownItemHandler(button, point, {}); }
    void MouseUpAsButtonHandler(int button, Vector3 point) override { MouseUpAsButtonItemHandler(button, point, {}); }
    void MouseDownItemHandler(int button, Vector3 point, const Value& target);
    void MouseUpAsButtonItemHandler(int button, Vector3 point, const Value& target);
    void OnElementAppear(const ElementPtr& element);
    void OnElementDisAppear(const ElementPtr& element);
    void TriggerHandler(Collider* other, const Value& target);
    void MakeClickable(Entity& scenery);

    Ref<NBScene> _nbscene;
};

} // namespace Nimbus
