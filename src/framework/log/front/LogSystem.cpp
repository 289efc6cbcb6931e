#include "framework/log/front/LogSystem.h"

namespace Nimbus {

constinit HookChain<LogSystemOutputDelegation> LogSystem::OnOutput;

void LogSystem::Output(Log_Type type, std::string_view format, ValueSpan arguments) {
    OnOutput(type, format, arguments);
}

} // namespace Nimbus
