/*
 * Copies prefabs from a list on demand and keeps one copy per index, so that asking again gives
 * the same entity. The look-ups of children and components go through `GetObj`, and may therefore
 * create the copy as a side effect. What cannot be found comes back as null.
 */
#include "resources/pools/NBObjectContainer.h"

#include "platform/core/EngineLog.h"
#include "platform/core/Fields.h"

namespace Nimbus {

void NBObjectContainer::Describe(Fields& fields) {
    fields.Add("prefabObjs", &NBObjectContainer::prefabObjs);
}

Entity* NBObjectContainer::GetPrefabObj(int index) const {
    // With three prefabs, indices 0 to 2 are valid; -1, 3 and an empty place in the list all give
    // null.
    return index >= 0 && index < std::ssize(prefabObjs) && prefabObjs[index] ? &prefabObjs[index]->Root() : nullptr;
}

Entity* NBObjectContainer::GetObj(int index) {
    // An entry whose reference has become empty counts as missing, and a new copy replaces it
    // below.
    if (const auto cached = dicInsObjs.find(index); cached != dicInsObjs.end() && cached->second) {
        return cached->second.Get();
    }
    const Entity* pattern = GetPrefabObj(index);
    if (!pattern) {
        EngineLog::Error("can not find PrefabObj index:{0}", index);
        return nullptr;
    }
    return (dicInsObjs[index] = pattern->Copy()).Get();
}

Entity* NBObjectContainer::GetChildObj(int index, std::string_view childPath) {
    const Entity* copy = GetObj(index);
    Entity* child = copy ? copy->FindChild(childPath) : nullptr;
    if (copy && !child) {
        EngineLog::Error("can not find child path:{0}, index:{1}", childPath, index);
    }
    return child;
}

Component* NBObjectContainer::GetComponent(int index, std::string_view componentName) {
    return GetChildComponent(index, "", componentName);
}

Component* NBObjectContainer::GetChildComponent(int index, std::string_view childPath, std::string_view componentName) {
    const Entity* copy = GetObj(index);
    // Unlike in `GetChildObj`, a missing child is not logged here; an index without a prefab still
    // is, by `GetObj`.
    const Entity* child = copy ? copy->FindChild(childPath) : nullptr;
    return child ? child->GetComponent(componentName) : nullptr;
}

void PrefabResource::Describe(Fields& fields) {
    fields.Add("go_res", &PrefabResource::go_res);
    fields.Add("shader_res", &PrefabResource::shader_res);
}

void RegisterPoolComponents() {
    ComponentType::Register<NBObjectContainer, PrefabResource>();
}

} // namespace Nimbus
