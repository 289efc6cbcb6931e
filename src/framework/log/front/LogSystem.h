#pragma once

#include "base/Format.h"
#include "framework/log/front/HookChain.h"

namespace Nimbus {

enum class Log_Type { LT_Debug = 1, LT_Info, LT_Warn, LT_Error, LT_End };

/// Gets the pattern and its arguments unformatted, on the thread that wrote them.
using LogSystemOutputDelegation = Delegate<void(Log_Type type, std::string_view format, ValueSpan arguments)>;

/// The log of all code that runs without the engine. It only hands messages to the host's hooks. Any thread.
class LogSystem {
public:
    static HookChain<LogSystemOutputDelegation> OnOutput;

    static void Output(Log_Type type, std::string_view format, ValueSpan arguments = {});

    template <class... Args>
    static void Debug(std::string_view format, const Args&... arguments) {
        Write(Log_Type::LT_Debug, format, arguments...);
    }

    template <class... Args>
    static void Info(std::string_view format, const Args&... arguments) {
        Write(Log_Type::LT_Info, format, arguments...);
    }

    template <class... Args>
    static void Warn(std::string_view format, const Args&... arguments) {
        Write(Log_Type::LT_Warn, format, arguments...);
    }

    template <class... Args>
    static void Error(std::string_view format, const Args&... arguments) {
        Write(Log_Type::LT_Error, format, arguments...);
    }

private:
    template <class... Args>
    static void Write(Log_Type type, std::string_view format, const Args&... arguments) {
        const std::array<Value, sizeof...(Args)> values{FormatArgument(arguments)...};
        Output(type, format, values);
    }
};

} // namespace Nimbus
