#include "login/sdk/UrlOpener.h"

#include "framework/log/Log.h"

#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace Nimbus {

namespace {

std::string g_program = "xdg-open";

} // namespace

void SetAddressOpener(std::string program) {
    g_program = std::move(program);
}

void OpenAddress(const std::string& url) {
    if (url.empty() || url.front() == '-') {
        Log::Write(LogLevel::ERROR, "The address \"{0}\" is not opened", url);
        return;
    }
    std::string program = g_program;
    std::string address = url;
    char* arguments[] = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    const int failure = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ);
    if (failure != 0) {
        Log::Write(LogLevel::ERROR, "{0} cannot open an address: {1}", program, std::strerror(failure));
        return;
    }
    // The opener ends by itself; only its exit status is collected.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

} // namespace Nimbus
