/*
 * Turns script statements into commands: LoadCommands walks a block, CreateCommand finds the
 * factory by the node's id, and the factory makes and loads the command.
 */
#include "story/engine/StoryCommandManager.h"

#include "framework/log/front/LogSystem.h"
#include "framework/script/SyntaxTree.h"
#include "story/engine/CommonKeywords.h"
#include "story/engine/StoryValueManager.h"

namespace Nimbus::StorySystem {

StoryCommandManager::StoryCommandManager() {
    // The manager passes itself on, because calling Instance() here would re-enter the
    // initialisation of the static object that is still being built.
    RegisterCommonCommands(*this);
    RegisterCommonValues(StoryValueManager::Registry());
}

StoryCommandManager& StoryCommandManager::Instance() {
    static StoryCommandManager instance;
    return instance;
}

void StoryCommandManager::RegisterCommandFactory(std::string keyword, std::unique_ptr<IStoryCommandFactory> factory) {
    // For a keyword already present, try_emplace leaves the stored factory alone, and the new one
    // is destroyed with the parameter.
    m_StoryCommandFactories.try_emplace(std::move(keyword), std::move(factory));
}

std::unique_ptr<IStoryCommand> StoryCommandManager::CreateCommand(const ISyntaxComponent& node) const {
    const std::string& id = node.GetId();
    const auto found = m_StoryCommandFactories.find(id);
    if (found == m_StoryCommandFactories.end()) {
        LogSystem::Error("CreateCommand failed, unkown type:{0}", id);
        return nullptr;
    }
    return found->second->Create(node);
}

CommandList LoadCommands(const FunctionData& block) {
    CommandList commands;
    for (const SyntaxNode& statement : block.Statements()) {
        if (std::unique_ptr<IStoryCommand> command = StoryCommandManager::Instance().CreateCommand(*statement)) {
            commands.push_back(std::move(command));
        }
    }
    return commands;
}

} // namespace Nimbus::StorySystem
