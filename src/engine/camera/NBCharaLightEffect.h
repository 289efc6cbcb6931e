#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/render/Renderer.h"

#include <map>

namespace Nimbus {

class LuaTable;

/// Gives a character model's lighting to a script object, which the function named by `newLuaTable` makes at wake:
/// the light direction for the model's layer, and the rim colours by game time.
class NBCharaLightEffect final : public Component {
public:
    static void Describe(Fields& fields);

    Vector4 LightDir() const { return lightDir; }
    /// Tells the script object.
    void SetLightDir(Vector4 direction);
    /// From the scene light that shines on the object's layer; nothing on other layers.
    void ChangeDir();
    void ChangeMaterialColor();
    /// The shared materials of the renderers on the direct children.
    void GetRenderers();

    std::string newLuaTable = "LuaCharaLightEffect.New";
    std::shared_ptr<LuaTable> luaTable;
    Color daytimeRim = Colors::White;
    Color duskRim = Colors::White;
    Color nightRim = Colors::White;
    bool isReceive = true;
    bool resetvalues = false;
    MaterialList materials;
    std::map<std::string, std::shared_ptr<Material>> Recordmaterials;

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

    Vector4 lightDir{0};
};

} // namespace Nimbus
