#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"

#include <memory>

namespace Nimbus {

class Texture;

enum class LightType { Directional, Spot };
enum class LightShadows { None, Hard, Soft };

/// Shines along its entity's +z axis. A layer is lit by the brightest directional light whose mask has it, and by the
/// spot lights. Of the directional lights that a camera sees, the brightest with shadows casts them.
class Light final : public Component {
public:
    static void Describe(Fields& fields);

    LightType type = LightType::Directional;
    Color color = Colors::White;
    float intensity = 1;
    float range = 10;
    /// The whole opening.
    float spotAngle = 30;
    int cullingMask = -1;
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1;

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

struct Lightmap {
    /// Mid grey is full light.
    std::shared_ptr<Texture> color;
    /// Where most of the light comes from, as a world direction mapped to 0..1. It may be missing.
    std::shared_ptr<Texture> direction;

    static void Describe(auto& fields) {
        fields.Add("color", &Lightmap::color);
        fields.Add("direction", &Lightmap::direction);
    }
};

struct Lighting {
    /// What is drawn with. Change it freely.
    static Lighting& Current();

    Color ambient{0.4f, 0.4f, 0.45f};
    bool fog = false;
    Color fogColor = Colors::Grey;
    float fogStart = 0;
    float fogEnd = 300;
    std::vector<Lightmap> lightmaps;
};

/// A level's lighting. It becomes the current one when the component is created, and ends with it.
class LevelLighting final : public Component, public Lighting {
public:
    static void Describe(Fields& fields);

private:
    void OnCreated() override;
    void OnDestroyed() override;
};

struct Quality {
    /// What is drawn with. Change it freely.
    static Quality& Current();

    /// 0 has no shadows from lights; each level up to 3 doubles their resolution.
    int level = 3;
    /// How many of every texture's largest mip levels are left out.
    int textureLimit = 0;
    /// Samples for each pixel of the screen; 0 is off.
    int antiAliasing = 0;
    float shadowDistance = 40;
};

} // namespace Nimbus
