#pragma once

#include "base/Value.h"

#include <memory>

namespace Nimbus {
class ISyntaxComponent;
}

namespace Nimbus::StorySystem {

class StoryInstance;

/// A parameter of a story command, loaded once from its node and evaluated in two phases: against the message
/// arguments when its command is prepared, and against the variables when it executes. This is the untyped form
/// that the value keywords implement; `StoryValue` holds any of the sources.
class IStoryValue {
public:
    virtual ~IStoryValue() = default;

    virtual void InitFromDsl(const ISyntaxComponent& param) = 0;
    /// The same loaded content and the same current value.
    virtual std::unique_ptr<IStoryValue> Clone() const = 0;
    /// The argument phase; the iterator is what "$$" reads.
    virtual void Evaluate(const Nimbus::Value& iterator, ValueSpan arguments) = 0;
    /// The variable phase.
    virtual void Evaluate(StoryInstance& instance) = 0;
    virtual bool HaveValue() const = 0;
    /// Nothing while there is no value.
    virtual const Nimbus::Value& Value() const = 0;
};

} // namespace Nimbus::StorySystem
