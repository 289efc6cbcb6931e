#pragma once

#include "platform/core/Component.h"

namespace Nimbus {

class DrawList;

/// A component that cameras draw: a renderer or a canvas. A subclass that overrides `OnEnabled` or `OnDisabled` calls
/// these too.
class Drawable : public Component {
public:
    /// Once a frame for each camera whose mask has the entity's layer. It must not change the scene.
    virtual void Submit(DrawList& list) = 0;
    /// If so, it is also asked to submit for a light's view.
    virtual bool CastsShadows() const { return false; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

/// A further base for a component that draws in the immediate-mode pass, which follows all cameras. Its calls to
/// `Graphics` land on the screen. It is called once a frame while the component is live, even without a window.
class Overlay {
public:
    Overlay(const Overlay&) = delete;
    Overlay& operator=(const Overlay&) = delete;

    virtual void OnOverlay() = 0;
    const Component& Host() const { return m_host; }

protected:
    /// `class Fade : public Component, public Overlay { Fade() : Overlay(static_cast<Component&>(*this)) {} };`
    explicit Overlay(const Component& host);
    virtual ~Overlay();

private:
    const Component& m_host;
};

} // namespace Nimbus
