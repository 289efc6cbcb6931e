/*
 * Subscribes to the log's output signal for as long as the object lives, formats each message on
 * arrival and keeps it under a mutex until a test takes it.
 */
#include "tests/support/log/LogCapture.h"

namespace Nimbus {

LogCapture::LogCapture() {
    LogSystem::OnOutput.Add({this, &LogCapture::OnOutput});
}

LogCapture::~LogCapture() {
    LogSystem::OnOutput.Remove({this, &LogCapture::OnOutput});
}

std::vector<std::string> LogCapture::Take() {
    const std::lock_guard lock(m_mutex);
    std::vector<std::string> texts;
    for (Message& message : std::exchange(m_messages, {})) {
        texts.push_back(std::move(message.text));
    }
    return texts;
}

std::vector<std::string> LogCapture::Take(Log_Type type) {
    const std::lock_guard lock(m_mutex);
    std::vector<std::string> texts;
    for (Message& message : std::exchange(m_messages, {})) {
        if (message.type == type) {
            texts.push_back(std::move(message.text));
        } else {
            // The exchange has emptied the queue, so messages of other types go back in their old
            // order for a later call.
            m_messages.push_back(std::move(message));
        }
    }
    return texts;
}

void LogCapture::OnOutput(Log_Type type, std::string_view format, ValueSpan arguments) {
    // Formatted before the lock, so that other writing threads wait only for the push.
    std::string text = FormatValues(format, arguments);
    const std::lock_guard lock(m_mutex);
    m_messages.push_back({type, std::move(text)});
}

} // namespace Nimbus
