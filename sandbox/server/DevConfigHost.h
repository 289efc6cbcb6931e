#pragma once

#include <memory>
#include <string>

namespace Nimbus::Sandbox {

class FileServer;
struct StandInPorts;

/// The developers' file host of the config picker: "platformcfglist.ini" and the platform configurations it lists,
/// written for the stand-ins' ports into a folder of its own.
class DevConfigHost {
public:
    /// `ports` are those of the other stand-ins, resolved; `port` 0 is any free one. Throws if it cannot listen.
    DevConfigHost(const StandInPorts& ports, int port);
    ~DevConfigHost();

    /// "http://127.0.0.1:port/", as the platform configuration names it.
    std::string Address() const;
    int Port() const;

private:
    std::string m_folder;
    std::unique_ptr<FileServer> m_files;
};

} // namespace Nimbus::Sandbox
