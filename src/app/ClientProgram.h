#pragma once

#include "platform/core/EngineLog.h"

#include <memory>
#include <string>

namespace Nimbus {

class Window;

struct ClientOptions {
    /// Empty keeps the engine's default folders.
    std::string package;
    std::string data;
    int width = 1280;
    int height = 720;
    bool headless = false;
    /// Hears every line of the engine's log from the engine's start on, for a driver that checks the run.
    EngineLog::Subscriber onLog;
};

/// The client from its wiring to its open window. The program runs its loop; a driver may step it frame by frame
/// instead. One at a time.
class ClientProgram {
public:
    /// Throws when the package folder or its first level is missing, or the window cannot open.
    explicit ClientProgram(const ClientOptions& options);
    ClientProgram(const ClientProgram&) = delete;
    ClientProgram& operator=(const ClientProgram&) = delete;
    ~ClientProgram();

    Window& GetWindow() const { return *m_window; }
    /// Frames until the window closes or the process is asked to end; gives the exit code.
    int Run();

private:
    struct Parts;

    std::unique_ptr<Parts> m_parts;
    Window* m_window = nullptr;
};

} // namespace Nimbus
