#pragma once

#include "platform/render/ShaderDefinition.h"

namespace Nimbus {

enum UniformBlock : unsigned { FrameBlock, BonesBlock };

enum TextureUnit : int {
    ShadowUnit,
    SceneDepthUnit,
    LightmapUnit,
    LightmapDirectionUnit,
    FirstMaterialUnit,
    /// Where textures are bound to be filled.
    ScratchUnit = FirstMaterialUnit + 4,
    UnitCount,
};

/// A uniform of up to four floats that remembers its value, since most draws repeat most values.
class Uniform {
public:
    Uniform() = default;
    Uniform(int location, bool scalar) : m_location(location), m_scalar(scalar) {}

    bool Exists() const { return m_location >= 0; }
    void Set(Vector4 value);

private:
    int m_location = -1;
    bool m_scalar = false;
    Vector4 m_value{0};
};

/// One pass compiled with one set of features. It lasts as long as its context.
struct Program {
    struct Input {
        enum Kind { Value, Sampler, ScaleOffset, TexelSize };

        PropertyId id;
        Kind kind;
        Uniform uniform;
        int unit = 0;
    };

    /// Leaves it in use. A program that fails to compile is logged, and has the name 0.
    Program(const ShaderPass& pass, unsigned features);

    unsigned name = 0;
    /// What the material gives.
    std::vector<Input> inputs;
    int localToWorld = -1;
    int spotMask = -1;
    Uniform clip;
    Uniform lightmapScaleOffset;
    Uniform toSun;
    Uniform sunColor;
};

} // namespace Nimbus
