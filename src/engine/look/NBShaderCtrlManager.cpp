/*
 * Swaps the shaders of scene materials to suit the current shader level. A controller gathers the
 * renderers below its entity when it is enabled, registers with the manager and asks it for a
 * shader. The manager picks the config for the controller's type, and the controller puts the
 * result on those materials whose shader name holds the config's key. A change of level takes the
 * same path for the registered controllers, through the one level the manager stores.
 */
#include "engine/look/NBShaderCtrlManager.h"

#include "engine/look/QualitySettings.h"
#include "platform/core/Entity.h"
#include "platform/core/Fields.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shader.h"

#include <algorithm>

namespace Nimbus {
namespace {

/// Found once, then kept.
std::shared_ptr<Shader> FindOnce(std::shared_ptr<Shader>& kept, std::string_view name) {
    // A null result is not kept, so the next call searches again.
    if (!kept) {
        kept = Shader::Find(name);
    }
    return kept;
}

} // namespace

std::shared_ptr<Shader> ModelShaderConfig::GetShaderByLevel(std::uint32_t level) {
    // Level 1 gives "Hidden/Toon/Variants/Mobile Specular" and level 2 adds " Rim". These names
    // and level 0's "Toon/Mobile" all contain the key "Toon/", so a material that has been
    // switched still matches at the next change.
    const std::string mobile = VARIANT_SHADER_PATH + BASE_SHADER_NAME_MOB + " ";
    switch (level) {
    case 0:
        return FindOnce(_shader1, BASE_SHADER_PATH + BASE_SHADER_NAME_MOB);
    case 1:
        return FindOnce(_shader2, mobile + ShaderVarients[0]);
    case 2:
        return FindOnce(_shader3, mobile + ShaderVarients[0] + " " + ShaderVarients[1]);
    default:
        return Shader::Find("");
    }
}

std::shared_ptr<Shader> WaterShaderConfig::GetWaterShader(std::uint32_t level) {
    switch (level) {
    case 0:
        return FindOnce(_waterShader1, LOWER_SHADER_NAME);
    // Levels 1 and 2 share one kept shader; a level above 2 looks the same name up at each call.
    case 1:
    case 2:
        return FindOnce(_waterShader2, HIGHER_SHADER_NAME);
    default:
        return Shader::Find(HIGHER_SHADER_NAME);
    }
}

NBShaderCtrlManager::NBShaderCtrlManager() {
    shaderConfigs.emplace(ShaderType::Model, std::make_unique<ModelShaderConfig>());
    shaderConfigs.emplace(ShaderType::Water, std::make_unique<WaterShaderConfig>());
}

void NBShaderCtrlManager::AddNBShaderCtrls(NBMaterShaderCtrl& controller) {
    if (std::ranges::find(nbShaderCtrls, &controller, &Ref<NBMaterShaderCtrl>::Get) == nbShaderCtrls.end()) {
        nbShaderCtrls.emplace_back(&controller);
    }
}

void NBShaderCtrlManager::RemoveNBShaderCtrls(NBMaterShaderCtrl& controller) {
    std::erase_if(nbShaderCtrls, [&](const Ref<NBMaterShaderCtrl>& entry) { return entry.Get() == &controller; });
}

void NBShaderCtrlManager::SetShaderQuality() {
    using namespace QualitySetting;
    qualityLevel = GameQualitySettings::instance().GetQualityByType(QualitySettingType::Shader);
    // A controller may unregister while its materials change.
    const std::vector<Ref<NBMaterShaderCtrl>> controllers = nbShaderCtrls;
    for (const Ref<NBMaterShaderCtrl>& controller : controllers) {
        if (controller) {
            SetShader(*controller);
        }
    }
}

ShaderConfig& NBShaderCtrlManager::ConfigOf(const NBMaterShaderCtrl& controller) {
    // A type without a config falls back to the model one, so the Model entry must stay in the
    // map.
    const auto found = shaderConfigs.find(controller.type);
    return *(found != shaderConfigs.end() ? found : shaderConfigs.find(ShaderType::Model))->second;
}

void NBShaderCtrlManager::SetShader(NBMaterShaderCtrl& controller) {
    ShaderConfig& config = ConfigOf(controller);
    controller.SetShader(config.GetShader(qualityLevel), config.GetKey());
}

void NBShaderCtrlManager::SetXEffectShader(NBMaterShaderCtrl& controller) {
    auto& model = static_cast<ModelShaderConfig&>(*shaderConfigs.at(ShaderType::Model));
    controller.SetShader(model.GetXRayEffectShader(qualityLevel), ConfigOf(controller).GetKey());
}

void NBMaterShaderCtrl::Describe(Fields& fields) {
    fields.Add("type", &NBMaterShaderCtrl::type);
    fields.Add("needUpdate", &NBMaterShaderCtrl::needUpdate);
    fields.Add("bOrinSettind", &NBMaterShaderCtrl::bOrinSettind);
}

void NBMaterShaderCtrl::OnEnabled() {
    NBShaderCtrlManager& manager = NBShaderCtrlManager::instance();
    manager.AddNBShaderCtrls(*this);
    // Built anew at each enabling, so no renderer from an earlier enabling is listed twice. The
    // entity's own renderer and those deeper than a grandchild stay out.
    renderers.clear();
    for (const Entity* child : GetEntity().Children()) {
        if (Renderer* renderer = child->GetComponent<Renderer>()) {
            renderers.emplace_back(renderer);
        }
        for (const Entity* grandchild : child->Children()) {
            if (Renderer* renderer = grandchild->GetComponent<Renderer>()) {
                renderers.emplace_back(renderer);
            }
        }
    }
    // Uses the level the manager last read, which is 0 until SetShaderQuality has run.
    manager.SetShader(*this);
}

void NBMaterShaderCtrl::OnDisabled() {
    NBShaderCtrlManager& manager = NBShaderCtrlManager::instance();
    // Only a controller with the effect flag set is given its level's shader again; the others
    // leave their materials as they are.
    if (bXEffect) {
        bXEffect = false;
        manager.SetShader(*this);
    }
    manager.RemoveNBShaderCtrls(*this);
}

void NBMaterShaderCtrl::SetShader(const std::shared_ptr<Shader>& shader, const std::string& containsName) {
    if (!shader) {
        return;
    }
    for (const Ref<Renderer>& renderer : renderers) {
        if (!renderer) {
            continue;
        }
        for (const std::shared_ptr<Material>& material : renderer->SharedMaterials()) {
            // Empty material slots and materials without a shader are passed over.
            const Shader* current = material ? material->GetShader().get() : nullptr;
            // The name test spares unrelated materials on the same renderers. A material that
            // other renderers share changes for them too.
            if (current && current->Name().find(containsName) != std::string::npos) {
                material->SetShader(shader);
            }
        }
    }
}

void NBMaterShaderCtrl::SetXEffectShader() {
    bXEffect = true;
    if (type == ShaderType::Model) {
        NBShaderCtrlManager::instance().SetXEffectShader(*this);
    }
}

} // namespace Nimbus
