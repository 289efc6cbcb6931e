/*
 * Lets a keyword's loader turn away non-calls and calls of other names with one null test.
 */
#include "story/engine/values/KeywordValue.h"

namespace Nimbus::StorySystem::CommonValues {

const CallData* KeywordValue::CallOf(const ISyntaxComponent& node, std::string_view keyword) {
    const auto* call = node.As<CallData>();
    return call && call->GetId() == keyword ? call : nullptr;
}

} // namespace Nimbus::StorySystem::CommonValues
