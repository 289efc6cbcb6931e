#pragma once

#include "platform/core/Component.h"
#include "platform/widgets/Events.h"
#include "tools/puzzles/PlaceMap.h"

#include <string>
#include <vector>

namespace Nimbus {

/// One piece of a link-piece board. Its entity is named for its slot and holds the link markers "1" to "6" and the
/// anchors "p1" to "p6". A press switches a link in edit mode and turns the piece in view mode.
class RiskLinkData final : public Component, public PointerDownHandler {
public:
    static constexpr float TurnStep = 60;
    static constexpr float TurnSeconds = 0.5f;

    static void Describe(Fields& fields);

    /// The slot, then the links in map order, joined by single blanks.
    std::string GetLinkStr() const;
    /// Shows the markers of these directions; a direction without a marker is dropped.
    void SetLinks(const std::vector<int>& links);
    void CleanLink();
    std::vector<int> GetLinks() const;
    /// Switches the link of that direction, when the piece has its marker.
    void ToggleLink(int direction);
    /// Turns the piece one step back; the board is checked when the turn ends.
    void TurnOneStep();

    void OnPointerDown(const PointerEvent& event) override;

    /// The turn in degrees about z, accumulated.
    float angles = 0;
    /// Direction to 1 for each link that is on.
    PlaceMap<int, int> mLinkDict;
};

} // namespace Nimbus
