#include "framework/log/MyExpception.h"

#include "base/Text.h"
#include "framework/log/Log.h"

namespace Nimbus {

void MyExpception::OnLogCallback(const std::string& condition, const std::string& stackTrace, LogKind type) {
    const std::string_view message = Trim(condition);
    const std::string_view stack = Trim(stackTrace);
    if ((message.empty() && stack.empty()) || type == LogKind::Log || type == LogKind::Warning) {
        return;
    }
    const std::string text =
        Format("type: {0}, condition: {1}, tmplog:{2}, stackTrace: {3}", EngineLog::KindName(type), message, "", stack);
    std::vector<std::string>& errors = GetErrorList();
    if (errors.size() >= Log::MAX_LOGS) {
        errors.erase(errors.begin());
    }
    errors.push_back(text);
    NewErrorEvent(text);
}

std::vector<std::string>& MyExpception::GetErrorList() {
    static std::vector<std::string> errList;
    return errList;
}

std::string MyExpception::GetFramesDesc(int start, int count) {
    const std::vector<std::string> frames = EngineLog::CallStack();
    const std::int64_t end = std::min<std::int64_t>(std::int64_t{start} + count, std::ssize(frames));
    std::string text;
    for (std::int64_t i = std::max(start, 0); i < end; ++i) {
        const std::string function = ReplaceAll(frames[i].substr(0, frames[i].find_first_of("([")), "::", ".");
        const std::vector<std::string_view> scopes = Split(function, '.');
        text += Format("{0}.{1} ", scopes.size() > 1 ? scopes[scopes.size() - 2] : "", scopes.back());
    }
    return text;
}

} // namespace Nimbus
