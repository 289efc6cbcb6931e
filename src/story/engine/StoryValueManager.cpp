/*
 * Maps each value keyword to a factory and builds the value object for a syntax node by looking up
 * the node's id.
 */
#include "story/engine/StoryValueManager.h"

#include "framework/script/SyntaxTree.h"
#include "story/engine/StoryCommandManager.h"

namespace Nimbus::StorySystem {

StoryValueManager& StoryValueManager::Instance() {
    // The common keywords are registered by the command registry, so it is made first.
    StoryCommandManager::Instance();
    return Registry();
}

// The command registry fills the table through here while it is being made; Instance() would ask
// for that registry again too early.
StoryValueManager& StoryValueManager::Registry() {
    static StoryValueManager registry;
    return registry;
}

void StoryValueManager::RegisterValueHandler(std::string keyword, std::unique_ptr<IStoryValueFactory> factory) {
    m_ValueHandlers.try_emplace(std::move(keyword), std::move(factory));
}

std::unique_ptr<IStoryValue> StoryValueManager::CalcValue(const ISyntaxComponent& node) const {
    const ISyntaxComponent* current = &node;
    while (current->IsValid() && current->GetId().empty()) {
        const auto* call = current->As<CallData>();
        if (!call || call->GetParamNum() == 0) {
            return nullptr;
        }
        // The last parameter is followed, so a nameless call (a, b) is searched on from b, and
        // Build gets that inner node.
        current = call->GetParam(call->GetParamNum() - 1);
    }
    const auto found = m_ValueHandlers.find(current->GetId());
    if (found == m_ValueHandlers.end()) {
        return nullptr;
    }
    return found->second->Build(*current);
}

} // namespace Nimbus::StorySystem
