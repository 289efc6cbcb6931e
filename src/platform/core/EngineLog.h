#pragma once

#include "base/Delegate.h"
#include "base/Format.h"

#include <exception>
#include <string>
#include <vector>

namespace Nimbus {

enum class LogKind { Error, Assert, Warning, Log, Exception };

/// The engine's console. Any thread may write; subscribers hear of it on the main thread, at once when it was written
/// there and otherwise in the next frame.
namespace EngineLog {

using Subscriber = Delegate<void(const std::string& message, const std::string& stack, LogKind kind)>;

void Write(LogKind kind, std::string message);
std::string_view KindName(LogKind kind);

template <class... Args>
void Info(std::string_view pattern, const Args&... arguments) {
    Write(LogKind::Log, Format(pattern, arguments...));
}

template <class... Args>
void Warning(std::string_view pattern, const Args&... arguments) {
    Write(LogKind::Warning, Format(pattern, arguments...));
}

template <class... Args>
void Error(std::string_view pattern, const Args&... arguments) {
    Write(LogKind::Error, Format(pattern, arguments...));
}

void Exception(const std::exception& error);

/// Subscribing twice counts once. Subscriptions end with the engine.
void Subscribe(Subscriber subscriber);
void Unsubscribe(const Subscriber& subscriber);

/// Whether messages are also printed to standard error; they are unless this is switched off.
void SetPrinting(bool printing);

/// The functions on the caller's stack, innermost first; those the program does not export are "?".
std::vector<std::string> CallStack();

/// For the engine itself.
void Open();
void DeliverPending();
void Close();

} // namespace EngineLog

/// Runs a callback; an exception ends only that callback and is logged. Says whether it ran to its end.
template <class Function>
bool Guarded(Function&& function) {
    try {
        function();
        return true;
    } catch (const std::exception& error) {
        EngineLog::Exception(error);
        return false;
    }
}

} // namespace Nimbus
