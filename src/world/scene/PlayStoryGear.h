#pragma once

#include "engine/scene/GearBase.h"

namespace Nimbus {

/// A gear of a level that dresses the hero in the story's look whenever something leaves it.
class PlayStoryGear final : public GearBase {
public:
    static constexpr std::uint32_t StoryBody = 200001;
    static constexpr std::uint32_t StoryHead = 3008;
    static constexpr std::uint32_t StoryBack = 3007;

    static void Describe(Fields& fields);

    void Init() override;
    void NBOnTriggerEnter(Collider* other, Value target) override;
    void NBOnTriggerExit(Collider* other, Value target) override;
    void ChanerCamera() {}

    /// The gear stays armed after an entry.
    bool isTriggerRepeat = false;
    std::uint32_t cgID = 0;
};

} // namespace Nimbus
