/*
 * Holds a material's own values on top of its shader's defaults. Reads look for an own property
 * first and then, for vectors, at the shader's declaration; writes create the own property when it
 * is missing. A texture shares its property with a vector that keeps the scale in x and y and the
 * offset in z and w.
 */
#include "platform/render/Material.h"

#include "platform/render/ShaderDefinition.h"

#include <algorithm>
#include <cmath>

namespace Nimbus {

std::shared_ptr<Material> Material::Create(std::string_view shaderName) {
    return std::make_shared<Material>(Shader::Require(shaderName));
}

void Material::CopyPropertiesFrom(const Material& other) {
    // The shader stays as it is, and textures are shared with the other material, not duplicated.
    m_properties = other.m_properties;
    m_keywords = other.m_keywords;
    m_queue = other.m_queue;
}

bool Material::HasProperty(PropertyId id) const {
    // Asks the shader alone: a value set here under an undeclared name can be read back but does
    // not count.
    return m_shader && m_shader->Definition().Find(id);
}

int Material::GetInt(PropertyId id) const {
    constexpr float Largest = 1e9f;
    const float value = GetFloat(id);
    // Converting NaN or a float beyond the range of int is undefined. Clamping does not remove
    // NaN, hence the separate test; 5e9 becomes 1000000000.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, -Largest, Largest));
}

Vector4 Material::GetVector(PropertyId id) const {
    if (const Property* own = FindOwn(id)) {
        return own->value;
    }
    const ShaderDefinition::Default* declared = m_shader ? m_shader->Definition().Find(id) : nullptr;
    return declared ? declared->value : Vector4(0);
}

Color Material::GetColor(PropertyId id) const {
    const Vector4 value = GetVector(id);
    return {value.x, value.y, value.z, value.w};
}

void Material::SetVector(PropertyId id, Vector4 value) {
    Own(id, value).value = value;
}

std::shared_ptr<Texture> Material::GetTexture(PropertyId id) const {
    const Property* own = FindOwn(id);
    return own ? own->texture : nullptr;
}

Vector2 Material::TextureScale(PropertyId id) const {
    const Property* own = FindOwn(id);
    return Vector2(own ? own->value : WholeTexture);
}

Vector2 Material::TextureOffset(PropertyId id) const {
    const Property* own = FindOwn(id);
    return own ? Vector2(own->value.z, own->value.w) : Vector2(0);
}

void Material::SetTexture(PropertyId id, std::shared_ptr<Texture> texture) {
    // The initial value is used only for a new property, so replacing a texture keeps its scale
    // and offset.
    Own(id, WholeTexture).texture = std::move(texture);
}

void Material::SetTextureScale(PropertyId id, Vector2 scale) {
    // Both halves are written together, so the present offset is read first: scale (2, 2) with
    // offset (0, 0.5) is stored as (2, 2, 0, 0.5).
    SetVector(id, Vector4(scale, TextureOffset(id)));
}

void Material::SetTextureOffset(PropertyId id, Vector2 offset) {
    SetVector(id, Vector4(TextureScale(id), offset));
}

bool Material::HasKeyword(std::string_view keyword) const {
    return std::ranges::find(m_keywords, keyword) != m_keywords.end();
}

void Material::SetKeyword(std::string_view keyword, bool enabled) {
    if (!enabled) {
        std::erase(m_keywords, keyword);
    } else if (!HasKeyword(keyword)) {
        m_keywords.emplace_back(keyword);
    }
}

int Material::Queue() const {
    // The material's own queue wins, then the shader's.
    if (m_queue != RenderQueue::FromShader) {
        return m_queue;
    }
    return m_shader ? m_shader->Definition().queue : RenderQueue::Opaque;
}

const Material::Property* Material::FindOwn(PropertyId id) const {
    const auto found = std::ranges::find(m_properties, id, &Property::id);
    return found == m_properties.end() ? nullptr : &*found;
}

Material::Property& Material::Own(PropertyId id, Vector4 initial) {
    const auto found = std::ranges::find(m_properties, id, &Property::id);
    // Use the reference at once, as adding another property may move this one.
    return found == m_properties.end() ? m_properties.emplace_back(Property{id, initial, nullptr}) : *found;
}

} // namespace Nimbus
