/*
 * Feeds a character model's script object with a light direction and the game time, and gathers
 * the shared materials of the child renderers. Creation makes the script object and fills the
 * material list; the start step then sends colour and direction if isReceive is set. Later frames
 * repeat the work only when resetvalues is raised.
 */
#include "engine/camera/NBCharaLightEffect.h"

#include "engine/objects/NBEngine.h"
#include "engine/scene/WorldPorts.h"
#include "lua/LuaTable.h"
#include "platform/core/EngineLog.h"
#include "platform/core/Entity.h"
#include "platform/core/Fields.h"
#include "platform/render/Light.h"

namespace Nimbus {
namespace {

constexpr std::string_view LightRoot = "DefaultLigth";

/// The light that shines on characters of that layer, by its path under the lights' root.
std::optional<std::string_view> LightPathFor(int layer) {
    switch (layer) {
    case ELayer::Layer_ModelRTT:
        return "ObjectUI_light";
    case ELayer::Layer_MainPlayer:
    case ELayer::Layer_PreGameObject:
    case ELayer::Layer_ObjectCanvas:
        return "Directional light";
    default:
        return std::nullopt;
    }
}

} // namespace

void NBCharaLightEffect::Describe(Fields& fields) {
    fields.Add("newLuaTable", &NBCharaLightEffect::newLuaTable);
    fields.Add("daytimeRim", &NBCharaLightEffect::daytimeRim);
    fields.Add("duskRim", &NBCharaLightEffect::duskRim);
    fields.Add("nightRim", &NBCharaLightEffect::nightRim);
    fields.Add("isReceive", &NBCharaLightEffect::isReceive);
}

void NBCharaLightEffect::OnCreated() {
    // A script that fails here leaves the component without its object, but with its materials.
    try {
        luaTable = Lua::Invoke<std::shared_ptr<LuaTable>>({nullptr, newLuaTable}, this);
        if (luaTable) {
            luaTable->CallMethod("OnAwake");
        }
    } catch (const LuaError& error) {
        EngineLog::Error("{0} cannot make its script object: {1}", GetEntity().Path(), error.what());
    }
    GetRenderers();
}

void NBCharaLightEffect::OnStarted() {
    if (isReceive) {
        ChangeMaterialColor();
        ChangeDir();
    }
}

void NBCharaLightEffect::OnFrame() {
    // A reset requested while isReceive is off stays pending and is served in the first frame
    // after it is switched on.
    if (!resetvalues || !isReceive) {
        return;
    }
    // GetRenderers appends, so without clearing first the old materials would stay in the list
    // beside the new ones.
    materials.clear();
    GetRenderers();
    resetvalues = false;
    ChangeDir();
    ChangeMaterialColor();
}

void NBCharaLightEffect::OnDestroyed() {
    // The member is emptied before the script call, so a SetLightDir made from within OnDestroy
    // stores the direction without calling the table again.
    if (const std::shared_ptr<LuaTable> table = std::exchange(luaTable, nullptr)) {
        table->CallMethod("OnDestroy");
    }
    materials.clear();
    Recordmaterials.clear();
}

void NBCharaLightEffect::SetLightDir(Vector4 direction) {
    lightDir = direction;
    if (luaTable) {
        luaTable->CallMethod("UpdateLightDir", direction);
    }
}

void NBCharaLightEffect::ChangeDir() {
    const Transform* root = NBEngine::objRoot();
    const Entity* lights = root ? root->GetEntity().FindChild(LightRoot) : nullptr;
    const std::optional<std::string_view> path = LightPathFor(GetEntity().Layer());
    // With no light found for the layer, here or below, the last direction is kept and the script
    // is not told.
    if (!lights || !path) {
        return;
    }
    const Entity* holder = lights->FindChild(*path);
    if (!holder || !holder->GetComponent<Light>()) {
        return;
    }
    // Negated, so it points from the model towards the light: a light shining along (0, -1, 0)
    // gives (0, 1, 0, 0). The w of 0 marks a direction, not a point.
    SetLightDir(Vector4(-holder->GetTransform().Forward(), 0));
}

void NBCharaLightEffect::ChangeMaterialColor() {
    if (luaTable) {
        luaTable->CallMethod("SetMaterialColorByTime", GameWorld::Get().GameTime());
    }
}

void NBCharaLightEffect::GetRenderers() {
    for (const Entity* child : GetEntity().Children()) {
        const Renderer* renderer = child->GetComponent<Renderer>();
        if (!renderer) {
            continue;
        }
        // A material shared by two children is listed twice.
        for (const std::shared_ptr<Material>& material : renderer->SharedMaterials()) {
            if (material) {
                materials.push_back(material);
            }
        }
    }
}

} // namespace Nimbus
