#pragma once

#include "platform/render/Material.h"

#include <optional>

namespace Nimbus {

/// Each is a macro in the shader's source, and a program of its own.
enum ShaderFeature : unsigned {
    Skinned = 1 << 0,
    Lightmapped = 1 << 1,
    Shadowed = 1 << 2,
    SpotLit = 1 << 3,
    Petrified = 1 << 4,
    CutOut = 1 << 5,
    /// The level's fog reaches the camera; without it a shader need not work out how far a pixel is.
    Fogged = 1 << 6,
};

struct RenderState {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::Zero;
    DepthTest depthTest = DepthTest::LessOrEqual;
    bool depthWrite = true;
    Cull cull = Cull::Back;
    /// Each pixel is drawn at most once for each camera, so that overlapping shadows do not add up.
    bool oncePerPixel = false;

    bool operator==(const RenderState&) const = default;
};

struct ShaderPass {
    std::string_view vertex = "surface.vert";
    std::string_view fragment;
    /// A macro that is always set.
    std::string_view define;
    /// The features that make a difference to it.
    unsigned features = 0;
    RenderState state;
    /// A pass with a queue of its own also ignores the material's state.
    int queue = RenderQueue::FromShader;
    int detail = 0;
    /// The pass is left out while this property is zero.
    std::optional<PropertyId> needs;
};

struct ShaderDefinition {
    struct Default {
        PropertyId id;
        Vector4 value;
    };

    std::string_view name;
    int queue = RenderQueue::Opaque;
    std::vector<Default> properties;
    std::vector<ShaderPass> passes;

    const Default* Find(PropertyId id) const;
};

/// The scale and offset of a texture that has been given none.
inline const Vector4 WholeTexture(1, 1, 0, 0);

const std::vector<ShaderDefinition>& ShaderDefinitions();
/// What draws a shape into a shadow map.
const ShaderPass& ShadowCasterPass();
/// The text of a file of the folder "shaders".
std::string_view ShaderSource(std::string_view file);

} // namespace Nimbus
