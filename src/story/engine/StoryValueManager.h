#pragma once

#include "story/engine/IStoryValue.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace Nimbus::StorySystem {

class IStoryValueFactory {
public:
    virtual ~IStoryValueFactory() = default;
    virtual std::unique_ptr<IStoryValue> Build(const ISyntaxComponent& node) const = 0;
};

template <class T>
class StoryValueFactoryHelper final : public IStoryValueFactory {
public:
    std::unique_ptr<IStoryValue> Build(const ISyntaxComponent& node) const override {
        auto value = std::make_unique<T>();
        value->InitFromDsl(node);
        return value;
    }
};

/// The value keywords (functions and operators) by name. Registered on the main thread at start-up only.
class StoryValueManager {
public:
    static StoryValueManager& Instance();

    /// The first registration of a keyword wins; later ones are ignored.
    void RegisterValueHandler(std::string keyword, std::unique_ptr<IStoryValueFactory> factory);
    /// The value object for a call of a keyword, looking into nameless calls such as parentheses; null if the node
    /// names no keyword.
    std::unique_ptr<IStoryValue> CalcValue(const ISyntaxComponent& node) const;

private:
    friend class StoryCommandManager;

    /// The registry without the common keywords, which the command registry fills while it is made.
    static StoryValueManager& Registry();

    std::unordered_map<std::string, std::unique_ptr<IStoryValueFactory>> m_ValueHandlers;
};

} // namespace Nimbus::StorySystem
