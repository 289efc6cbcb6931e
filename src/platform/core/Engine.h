#pragma once

#include <memory>
#include <optional>
#include <typeinfo>
#include <vector>

namespace Nimbus {

class World;

/// The turns that systems get in a frame, in order.
enum class Phase {
    /// Results of other threads arrive.
    Loading,
    /// After the components' `OnFixedStep`, as often as that runs.
    Physics,
    /// Pointer and key events are handed out. Then come the components' `OnFrame` and the routines.
    Events,
    Tweens,
    Navigation,
    /// Then comes the components' `OnLateFrame`.
    Animation,
    Effects,
    Layout,
    Audio,
    /// Then come the routines that wait for the frame's end, and the destroyed objects go.
    Draw,
};

/// A service of the engine, such as tweens or rendering, with the state it keeps for one run.
class System {
public:
    virtual ~System() = default;
    virtual void Run(Phase /*phase*/) {}
    /// The engine is ending and every entity still exists: the time to stop threads.
    virtual void Stop() {}
};

/// One run of the engine. The thread that makes it is the main thread, and only one exists at a time. Its end sends
/// `OnQuit`, stops the systems, destroys all entities, and then the systems, newest first.
class Engine {
public:
    Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Throws when there is none.
    static Engine& Current();
    static bool IsRunning();
    static bool IsMainThread();

    /// The system of that type, made on first use. Main thread only.
    template <class T>
    static T& Get() {
        if (T* system = Find<T>()) {
            return *system;
        }
        return static_cast<T&>(Current().Add(typeid(T), std::make_unique<T>()));
    }

    /// Null when it has not been made or is gone again.
    template <class T>
    static T* Find() {
        return static_cast<T*>(FindSystem(typeid(T)));
    }

    /// Runs one frame that is this long.
    void Step(float realSeconds);

    /// Destroys at once every tree that is neither a template nor kept across levels.
    void DestroyLevel();
    void SendPause(bool paused);
    void SendFocus(bool focused);

    /// Asks the host to leave its loop after this frame. The first code stands.
    void Quit(int exitCode = 0);
    std::optional<int> ExitCode() const { return m_exitCode; }

private:
    struct Entry {
        const std::type_info* type;
        std::unique_ptr<System> system;
    };

    static System* FindSystem(const std::type_info& type);
    System& Add(const std::type_info& type, std::unique_ptr<System> system);
    void RunPhase(Phase phase);

    std::unique_ptr<World> m_world;
    std::vector<Entry> m_systems;
    std::optional<int> m_exitCode;
    bool m_stepping = false;
};

} // namespace Nimbus
