#pragma once

#include "framework/singleton/Singleton.h"
#include "platform/core/Component.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Nimbus {

class Renderer;
class Shader;

/// The shader that a quality level gives a family of materials, and the text in the shader names of that family.
class ShaderConfig {
public:
    virtual ~ShaderConfig() = default;

    /// Null where the level has none.
    virtual std::shared_ptr<Shader> GetShader(std::uint32_t level) = 0;
    virtual std::string GetKey() const = 0;
};

/// Toon-shaded characters.
class ModelShaderConfig final : public ShaderConfig {
public:
    static inline const std::vector<std::string> ShaderVarients{"Specular", "Rim", "XRayEffect"};
    static inline const std::string BASE_SHADER_PATH = "Toon/";
    static inline const std::string VARIANT_SHADER_PATH = "Hidden/" + BASE_SHADER_PATH + "Variants/";
    static inline const std::string BASE_SHADER_NAME_MOB = "Mobile";

    std::shared_ptr<Shader> GetShader(std::uint32_t level) override { return GetShaderByLevel(level); }
    std::string GetKey() const override { return BASE_SHADER_PATH; }
    /// Levels 0 to 2 are found once and kept.
    std::shared_ptr<Shader> GetShaderByLevel(std::uint32_t level);
    /// There is no such shader.
    std::shared_ptr<Shader> GetXRayEffectShader(std::uint32_t /*qualityLevel*/) { return nullptr; }

private:
    std::shared_ptr<Shader> _shader1;
    std::shared_ptr<Shader> _shader2;
    std::shared_ptr<Shader> _shader3;
};

class WaterShaderConfig final : public ShaderConfig {
public:
    static constexpr std::string_view HIGHER_SHADER_NAME = "Nimbus/05.Water Carton";
    static constexpr std::string_view LOWER_SHADER_NAME = "Nimbus/05.Water Carton Lower";
    static constexpr std::string_view SWaterFlag = "Water Carton";

    std::shared_ptr<Shader> GetShader(std::uint32_t level) override { return GetWaterShader(level); }
    std::string GetKey() const override { return std::string(SWaterFlag); }
    std::shared_ptr<Shader> GetWaterShader(std::uint32_t level);

private:
    std::shared_ptr<Shader> _waterShader1;
    std::shared_ptr<Shader> _waterShader2;
};

enum class ShaderType { Model = 1, Water = 2 };

class NBMaterShaderCtrl;

/// Gives the registered material controllers the shaders of the present shader level.
class NBShaderCtrlManager final : public NBSingleton<NBShaderCtrlManager> {
public:
    NBShaderCtrlManager();

    /// A registered one is not added again, and removing one that is not there does nothing.
    void AddNBShaderCtrls(NBMaterShaderCtrl& controller);
    void RemoveNBShaderCtrls(NBMaterShaderCtrl& controller);
    /// Reads the shader level of the quality settings and applies it to every controller, in registration order.
    void SetShaderQuality();
    void SetShader(NBMaterShaderCtrl& controller);
    void SetXEffectShader(NBMaterShaderCtrl& controller);

    std::uint32_t qualityLevel = 0;
    std::map<ShaderType, std::unique_ptr<ShaderConfig>> shaderConfigs;
    std::vector<Ref<NBMaterShaderCtrl>> nbShaderCtrls;

private:
    ShaderConfig& ConfigOf(const NBMaterShaderCtrl& controller);
};

/// Registers the materials of the renderers on the children and grandchildren of its entity while it is enabled.
class NBMaterShaderCtrl final : public Component {
public:
    static void Describe(Fields& fields);

    /// On every shared material whose shader name contains `containsName`; nothing without a shader.
    void SetShader(const std::shared_ptr<Shader>& shader, const std::string& containsName);
    void SetXEffectShader();

    ShaderType type = ShaderType::Model;
    std::vector<Ref<Renderer>> renderers;
    bool bXEffect = false;
    bool needUpdate = false;
    bool bOrinSettind = false;

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace Nimbus
