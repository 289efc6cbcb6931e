#pragma once

#include "platform/core/Component.h"
#include "platform/render/Drawable.h"

#include <string>

namespace Nimbus {

namespace TreeMap {

/// A developer panel that builds the board of one exploration map without the game flow: it points the tables and
/// the resource loading at the project's data on start, and its buttons build the board on its own object and clear
/// it again. Rectangles are pixels from the top left of the screen.
class ExplorationMapTest final : public Component, public Overlay {
public:
    ExplorationMapTest() : Overlay(static_cast<Component&>(*this)) {}

    static void Describe(Fields& fields);

    /// The map to build, as typed into the panel.
    std::string explorationID = "1003";

    /// What the two buttons do.
    void Build();
    void Clear();

protected:
    void OnStarted() override;
    void OnOverlay() override;
};

} // namespace TreeMap
} // namespace Nimbus
