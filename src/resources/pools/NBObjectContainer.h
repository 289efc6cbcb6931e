#pragma once

#include "platform/assets/Template.h"

#include <map>

namespace Nimbus {

/// Carries templates, and gives out one shared copy of each. All of these give null for what is missing.
class NBObjectContainer final : public Component {
public:
    static void Describe(Fields& fields);

    std::vector<std::shared_ptr<Template>> prefabObjs;

    /// The template's root.
    Entity* GetPrefabObj(int index) const;
    Entity* GetObj(int index);
    Entity* GetChildObj(int index, std::string_view childPath);
    Component* GetComponent(int index, std::string_view componentName);
    Component* GetChildComponent(int index, std::string_view childPath, std::string_view componentName);

private:
    std::map<int, Ref<Entity>> dicInsObjs;
};

/// Does nothing but make these load with the object that carries it.
class PrefabResource final : public Component {
public:
    static void Describe(Fields& fields);

    std::vector<std::shared_ptr<Template>> go_res;
    /// Shaders go by name.
    std::vector<std::string> shader_res;
};

void RegisterPoolComponents();

} // namespace Nimbus
