#pragma once

#include "base/Vector.h"
#include "platform/core/Component.h"

namespace Nimbus {

class Renderer;

enum class FollowType { All, Adapt };

/// Scales its entity once, at start, from the size its layout was made for to the UI root's size.
class UI3DAutoAjust final : public Component {
public:
    static void Describe(Fields& fields);

    Vector2 OriSize{1280, 640};
    FollowType follow = FollowType::Adapt;

private:
    void OnStarted() override;
};

/// Gives its renderer's own material the main texture offset that others set, every frame.
class SingleUV final : public Component {
public:
    static void Describe(Fields& fields);

    Vector2 mainTextureOffset{0};

private:
    void OnStarted() override;
    void OnFrame() override;

    Ref<Renderer> m_renderer;
};

/// Makes these components known by name to templates and scripts.
void RegisterUi3dComponents();

} // namespace Nimbus
