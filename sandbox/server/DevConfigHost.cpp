#include "sandbox/server/DevConfigHost.h"

#include "base/Files.h"
#include "sandbox/server/StandIns.h"
#include "sandbox/storage/FileServer.h"

#include <filesystem>
#include <system_error>

namespace Nimbus::Sandbox {

namespace {

constexpr char ListText[] =
    "debug/platformcfg.ini:调试 Debug tools on\r\nquiet/platformcfg.ini:安静 Debug tools off\r\n";

/// The sample's platform configuration on these ports, with the debug switches on or off. Every log system is on
/// the console from its errors up, as the tour needs to see them, and the logs go to the stand-in log host.
std::string PlatformConfig(const StandInPorts& ports, const std::string& listHost, bool debug) {
    const auto at = [](int port) { return "127.0.0.1:" + std::to_string(port); };
    const std::string on = debug ? "True" : "False";
    return "[PlatformHosts]\r\nRemoteHost=" + at(ports.game) + "\r\nLoginHost=" + at(ports.login) +
           "\r\nUpdateHost=" + at(ports.update) + "\r\nWebHost=http://" + at(ports.account) + "\r\nLogHost=http://" +
           at(ports.log) + "\r\nStsHostLogic=http://" + at(ports.log) + "\r\nPlatformCfgListHost=" + listHost +
           "\r\n\r\n[PlatformCfg]\r\nUpdateMode=1\r\nIsShowButton=" + on + "\r\nIsDebugModel=" + on +
           "\r\nLogLevel=4\r\nLogOption=111111\r\nAgreementType=1\r\nSpecialOptions=100\r\n\r\n[SDKCfg]\r\nSDKType="
           "0\r\n"
           "SDKChannelID=60001\r\n";
}

} // namespace

DevConfigHost::DevConfigHost(const StandInPorts& ports, int port)
    : m_folder(MakeTemporaryFolder("nimbus-devconfig-")), m_files(std::make_unique<FileServer>(m_folder, port)) {
    WriteFile(m_folder + "/platformcfglist.ini", ListText);
    WriteFile(m_folder + "/debug/platformcfg.ini", PlatformConfig(ports, Address(), true));
    WriteFile(m_folder + "/quiet/platformcfg.ini", PlatformConfig(ports, Address(), false));
}

DevConfigHost::~DevConfigHost() {
    m_files.reset();
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

std::string DevConfigHost::Address() const {
    return m_files->Address() + "/";
}

int DevConfigHost::Port() const {
    return m_files->Port();
}

} // namespace Nimbus::Sandbox
