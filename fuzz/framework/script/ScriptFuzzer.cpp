/*
 * Parses the input as a script and checks that the resulting tree is consistent. CheckNode and
 * CheckCall call each other down through parameters, statements and parts, and the first broken
 * rule aborts. When parsing fails, the items left in the file must be neither loaded nor valid,
 * and their trees are not walked.
 */
#include "framework/script/ScriptableDataFile.h"

#include <cstdint>
#include <cstdlib>

using namespace Nimbus;

namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void CheckNode(const ISyntaxComponent& node);

void CheckCall(const CallData& call) {
    // A call has either a name or another call in its place, never both and never neither.
    Require(call.IsHighOrder() != (call.Name() != nullptr));
    if (call.IsHighOrder()) {
        CheckCall(*call.Call());
    }
    for (const SyntaxNode& param : call.Params()) {
        CheckNode(*param);
    }
}

void CheckNode(const ISyntaxComponent& node) {
    Require(node.IsValid());
    if (const auto* call = node.As<CallData>()) {
        // Holds only for a call that stands as a node; the call inside a function goes straight to
        // CheckCall.
        Require(call->HaveParam());
        CheckCall(*call);
    } else if (const auto* function = node.As<FunctionData>()) {
        CheckCall(*function->Call());
        for (const SyntaxNode& statement : function->Statements()) {
            CheckNode(*statement);
        }
    } else if (const auto* statement = node.As<StatementData>()) {
        for (const auto& part : statement->Functions()) {
            CheckNode(*part);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ScriptableDataFile file;
    const bool loaded = file.LoadFromString({reinterpret_cast<const char*>(data), size}, "fuzz.dsl");
    for (const auto& item : file.ScriptableDatas()) {
        Require(item->IsLoaded() == loaded && item->IsValid() == loaded);
        if (loaded) {
            CheckNode(*item);
        }
    }
    return 0;
}
