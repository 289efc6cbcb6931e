#pragma once

#include "base/Vector.h"
#include "platform/core/Color.h"
#include "platform/render/PropertyId.h"
#include "platform/render/Shader.h"

namespace Nimbus {

class Texture;

/// Lower queues are drawn first. Up to `LastOpaque` near things come before far ones; above it, the reverse.
namespace RenderQueue {
inline constexpr int FromShader = -1;
inline constexpr int Opaque = 2000;
inline constexpr int LastOpaque = 2500;
inline constexpr int Transparent = 3000;
} // namespace RenderQueue

// A material overrides its shader's state with these numbers in "_ZTest" (or "_ZTestPreEffect"), "_Cull", "_SrcBlend"
// and "_DstBlend", and with 0 or 1 in "_ZWrite".
enum class DepthTest { Off, Never, Less, Equal, LessOrEqual, Greater, NotEqual, GreaterOrEqual, Always };
enum class Cull { Off, Front, Back };
enum class BlendFactor {
    Zero,
    One,
    DestinationColor,
    SourceColor,
    OneMinusDestinationColor,
    SourceAlpha,
    OneMinusSourceColor,
    DestinationAlpha,
    OneMinusDestinationAlpha,
    SourceAlphaSaturate,
    OneMinusSourceAlpha,
};

/// A shader with values for its properties. What is not set reads as the shader's default, or else as zero.
class Material final : public Asset {
public:
    struct Property {
        PropertyId id;
        /// For a texture, its scale and offset.
        Vector4 value;
        std::shared_ptr<Texture> texture;
    };

    explicit Material(std::shared_ptr<Shader> shader = nullptr) : m_shader(std::move(shader)) {}
    /// Throws `std::invalid_argument` for an unknown shader.
    static std::shared_ptr<Material> Create(std::string_view shaderName);
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    /// Without a shader nothing is drawn. Changing it keeps all values.
    const std::shared_ptr<Shader>& GetShader() const { return m_shader; }
    void SetShader(std::shared_ptr<Shader> shader) { m_shader = std::move(shader); }
    /// Takes the other's values, keywords and queue, but not its shader.
    void CopyPropertiesFrom(const Material& other);

    /// Whether the present shader declares it.
    bool HasProperty(PropertyId id) const;
    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    int GetInt(PropertyId id) const;
    Vector4 GetVector(PropertyId id) const;
    Color GetColor(PropertyId id = Properties::MainColor) const;
    void SetFloat(PropertyId id, float value) { SetVector(id, Vector4(value, 0, 0, 0)); }
    void SetInt(PropertyId id, int value) { SetFloat(id, static_cast<float>(value)); }
    void SetVector(PropertyId id, Vector4 value);
    void SetColor(PropertyId id, Color color) { SetVector(id, Vector4(color.r, color.g, color.b, color.a)); }
    void SetColor(Color color) { SetColor(Properties::MainColor, color); }

    /// A missing texture draws as white.
    std::shared_ptr<Texture> GetTexture(PropertyId id = Properties::MainTexture) const;
    Vector2 TextureScale(PropertyId id = Properties::MainTexture) const;
    Vector2 TextureOffset(PropertyId id = Properties::MainTexture) const;
    void SetTexture(PropertyId id, std::shared_ptr<Texture> texture);
    void SetTextureScale(PropertyId id, Vector2 scale);
    void SetTextureOffset(PropertyId id, Vector2 offset);

    const std::vector<std::string>& Keywords() const { return m_keywords; }
    void SetKeywords(std::vector<std::string> keywords) { m_keywords = std::move(keywords); }
    bool HasKeyword(std::string_view keyword) const;
    void SetKeyword(std::string_view keyword, bool enabled);

    /// The material's own, or else its shader's.
    int Queue() const;
    void SetQueue(int queue) { m_queue = queue; }

    /// What has been set on the material itself, or null.
    const Property* FindOwn(PropertyId id) const;

private:
    Property& Own(PropertyId id, Vector4 initial);

    std::shared_ptr<Shader> m_shader;
    std::vector<Property> m_properties;
    std::vector<std::string> m_keywords;
    int m_queue = RenderQueue::FromShader;
};

} // namespace Nimbus
