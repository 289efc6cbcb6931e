#pragma once

#include "platform/core/Component.h"

#include <memory>
#include <vector>

namespace Nimbus {

class Shader;

/// Shaders by name.
struct ShaderHelper {
    /// Null for a name that the engine does not know.
    static std::shared_ptr<Shader> CreaderShader(const std::string& name);
};

/// Holds the shaders that the object template names, so that they are there before first use. Element 0 fades a
/// fighter.
class ShaderManager final : public Component {
public:
    static void Describe(Fields& fields);

    /// The one that started last; null before any has.
    static inline Ref<ShaderManager> Instance;

    std::vector<std::shared_ptr<Shader>> PreLoadShader;

protected:
    void OnStarted() override { Instance = this; }
};

} // namespace Nimbus
