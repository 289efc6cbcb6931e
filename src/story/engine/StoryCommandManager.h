#pragma once

#include "story/engine/IStoryCommand.h"

#include <string>
#include <unordered_map>

namespace Nimbus {
class FunctionData;
}

namespace Nimbus::StorySystem {

class IStoryCommandFactory {
public:
    virtual ~IStoryCommandFactory() = default;
    virtual std::unique_ptr<IStoryCommand> Create(const ISyntaxComponent& node) const = 0;
};

template <class T>
class StoryCommandFactoryHelper final : public IStoryCommandFactory {
public:
    std::unique_ptr<IStoryCommand> Create(const ISyntaxComponent& node) const override {
        auto command = std::make_unique<T>();
        command->Init(node);
        return command;
    }
};

/// The command keywords by name. Making it registers the common commands and then the common value keywords.
/// Registered on the main thread at start-up only.
class StoryCommandManager {
public:
    static StoryCommandManager& Instance();

    /// The first registration of a keyword wins; later ones are ignored.
    void RegisterCommandFactory(std::string keyword, std::unique_ptr<IStoryCommandFactory> factory);
    /// Null, after logging, for a keyword that is not registered.
    std::unique_ptr<IStoryCommand> CreateCommand(const ISyntaxComponent& node) const;

private:
    StoryCommandManager();

    std::unordered_map<std::string, std::unique_ptr<IStoryCommandFactory>> m_StoryCommandFactories;
};

/// The commands of a block's statements, in order; those with unregistered keywords are logged and left out.
CommandList LoadCommands(const FunctionData& block);

} // namespace Nimbus::StorySystem
