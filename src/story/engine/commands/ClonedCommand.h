#pragma once

#include "story/engine/AbstractStoryCommand.h"

namespace Nimbus::StorySystem::CommonCommands {

/// Clones by copying, then gives the copy fresh run state.
template <class Derived, class Base = AbstractStoryCommand>
class ClonedCommand : public Base {
public:
    using Base::Base;

    std::unique_ptr<IStoryCommand> Clone() const override {
        auto clone = std::make_unique<Derived>(static_cast<const Derived&>(*this));
        clone->Reset();
        return clone;
    }
};

} // namespace Nimbus::StorySystem::CommonCommands
