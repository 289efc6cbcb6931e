/*
 * Makes one shared Shader object for each built-in definition, all together on the first call of
 * All, and keeps them until the program ends. Find searches that list by name, and Require builds
 * on it for callers that cannot go on without a result. The field codec writes a shader as an
 * asset reference, but reads either such a reference or a plain name.
 */
#include "platform/render/Shader.h"

#include "platform/core/Fields.h"
#include "platform/render/ShaderDefinition.h"

#include <algorithm>

namespace Nimbus {

// Keeps a reference, not a copy, so the definition must outlive the shader.
Shader::Shader(const ShaderDefinition& definition) : m_definition(definition) {
    SetName(std::string(definition.name));
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    const auto found = std::ranges::find(All(), name, [](const auto& shader) { return shader->Definition().name; });
    return found == All().end() ? nullptr : *found;
}

std::shared_ptr<Shader> Shader::Require(std::string_view name) {
    auto shader = Find(name);
    if (!shader) {
        throw std::invalid_argument("there is no shader \"" + std::string(name) + "\"");
    }
    return shader;
}

const std::vector<std::shared_ptr<Shader>>& Shader::All() {
    static const auto all = [] {
        std::vector<std::shared_ptr<Shader>> shaders;
        for (const ShaderDefinition& definition : ShaderDefinitions()) {
            shaders.push_back(std::make_shared<Shader>(definition));
        }
        return shaders;
    }();
    return all;
}

int Shader::PassCount() const {
    return static_cast<int>(m_definition.passes.size());
}

FieldValue FieldCodec<std::shared_ptr<Shader>>::Encode(const std::shared_ptr<Shader>& shader) {
    return {std::shared_ptr<Asset>(shader)};
}

std::shared_ptr<Shader> FieldCodec<std::shared_ptr<Shader>>::Decode(const FieldValue& value) {
    // A name goes through Require, so a misspelt one throws instead of giving null.
    if (const auto* name = value.If<std::string>()) {
        return Shader::Require(*name);
    }
    const auto asset = value.Read<std::shared_ptr<Asset>>();
    auto shader = std::dynamic_pointer_cast<Shader>(asset);
    // A null reference fails the cast as well, but is passed on as null; an asset of another type
    // is the error.
    if (asset && !shader) {
        FieldValue::ThrowExpected(typeid(Shader));
    }
    return shader;
}

} // namespace Nimbus
