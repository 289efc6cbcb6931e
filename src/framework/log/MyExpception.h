#pragma once

#include "framework/log/front/HookChain.h"
#include "platform/core/EngineLog.h"

namespace Nimbus {

/// Keeps a text for each error, assertion and exception, once a host has subscribed it to the engine's log.
class MyExpception {
public:
    static void OnLogCallback(const std::string& condition, const std::string& stackTrace, LogKind type);
    /// The live list, oldest first.
    static std::vector<std::string>& GetErrorList();
    static bool HasError() { return !GetErrorList().empty(); }
    /// Those frames of the call stack on one line; this function is frame 0.
    static std::string GetFramesDesc(int start, int count);

    static inline HookChain<Delegate<void(const std::string& error)>> NewErrorEvent;
};

} // namespace Nimbus
