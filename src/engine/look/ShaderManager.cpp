/*
 * Finds shaders by name through the engine, and registers the preload list as a field for content
 * to fill.
 */
#include "engine/look/ShaderManager.h"

#include "platform/core/Fields.h"
#include "platform/render/Shader.h"

namespace Nimbus {

std::shared_ptr<Shader> ShaderHelper::CreaderShader(const std::string& name) {
    return Shader::Find(name);
}

void ShaderManager::Describe(Fields& fields) {
    fields.Add("PreLoadShader", &ShaderManager::PreLoadShader);
}

} // namespace Nimbus
