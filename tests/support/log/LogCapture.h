#pragma once

#include "framework/log/front/LogSystem.h"

#include <string>
#include <vector>

namespace Nimbus {

/// Collects, formatted, what any thread writes to `LogSystem` while this lives.
class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    /// Each gives its messages, oldest first, and forgets them.
    std::vector<std::string> Take();
    std::vector<std::string> Take(Log_Type type);
    std::vector<std::string> TakeErrors() { return Take(Log_Type::LT_Error); }

private:
    struct Message {
        Log_Type type;
        std::string text;
    };

    void OnOutput(Log_Type type, std::string_view format, ValueSpan arguments);

    std::mutex m_mutex;
    std::vector<Message> m_messages;
};

} // namespace Nimbus
