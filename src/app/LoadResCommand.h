#pragma once

#include "app/NbThread.h"
#include "framework/mvc/NBFacade.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

namespace Nimbus {

class NBResourceManager;

/// Boots every module once the update has ended: facades, resource lists, the scripts on a worker thread, the game
/// and UI roots and the managers side by side, then the common resources and "started". Once per process.
class LoadResCommand final : public Command {
public:
    using FacadeMaker = std::function<std::shared_ptr<NBFacade>()>;

    /// Frames that the boot waits for the scripts' initialisation once all else is ready.
    static constexpr int LuaFrameBudget = 240;
    /// Megabytes of memory from which the larger camera and UI root are used.
    static constexpr std::int64_t LargeMemoryMegabytes = 2048;
    static constexpr std::uint32_t GameRootId = 2;
    static constexpr std::uint32_t CameraId = 1;
    static constexpr std::uint32_t LargeCameraId = 11;
    static constexpr std::uint32_t UIRootId = 9;
    static constexpr std::uint32_t LargeUIRootId = 10;

    LoadResCommand();
    ~LoadResCommand() override;

    /// Starts `Prestrain`.
    void GetHandle(ValueSpan arguments) override;

    static bool IsLargeMemoryDevice();
    /// The facades of the modules, in the order in which they start.
    static std::vector<FacadeMaker> Facades();

    /// The boot as a whole; it ends when the login window would be up.
    static Routine Prestrain(std::shared_ptr<LoadResCommand> self);
    /// Makes each facade, and starts it two frames later, one after the other.
    static Routine StartFacades(std::shared_ptr<LoadResCommand> self, std::vector<FacadeMaker> facades);
    /// Waits for all the other routines, and for the scripts at most `LuaFrameBudget` frames.
    static Routine AllDone(std::shared_ptr<LoadResCommand> self);

    /// Whether the resource loading has ended; the boot itself asks the resource set-up.
    std::function<bool()> IsResourceLoadDone;

    bool IsInitGameRootDone = false;
    bool IsInitUIRootDone = false;
    bool IsInitGameMgrDone = false;
    bool IsInitFacadeDone = false;
    std::uint32_t m_cameraIndex = CameraId;
    std::uint32_t m_UIrootIndex = UIRootId;
    /// Written by the worker.
    std::atomic<bool> mIsLoadLuaEnd = false;
    bool mIsLuaMainLoad = false;
    /// Set when the boot has stopped on an error.
    bool IsFailed = false;

private:
    static Routine LuaRoutine(std::shared_ptr<LoadResCommand> self);
    static Routine WaitLuaLoad(std::shared_ptr<LoadResCommand> self);
    static Routine GameRootRoutine(std::shared_ptr<LoadResCommand> self);
    static Routine UIRootRoutine(std::shared_ptr<LoadResCommand> self);
    static Routine ManagerRoutine(std::shared_ptr<LoadResCommand> self);
    static Routine CommonResRoutine();
    /// Each frame until the manager has read its list; when it never will, the boot fails.
    static Routine WaitManager(std::shared_ptr<LoadResCommand> self, std::shared_ptr<NBResourceManager> manager,
                               std::string kind);
    static void OpenGame();
    static void QueueFightWork();

    bool AreOthersDone() const;
    void Creep();
    /// On the worker.
    void LoadLuaFiles();
    void OnLuaWorkerFailed(const std::exception_ptr& error);
    /// The update screen stays and shows the error; a later wait for the scripts shows it too.
    void FailScripts(const std::string& cause);
    /// Logs the cause, shows it on the update screen and stops every routine of the boot. `quit` also ends the
    /// program with a failure result.
    void Fail(const std::string& cause, bool quit);
    RoutineHandle Run(Routine routine);

    std::vector<RoutineHandle> m_routines;
    /// A member rather than a pointer: the worker asks it whether to stop while it is being joined.
    NbThread m_luaThread;
    int m_process = 0;
    int m_curCount = 0;
};

} // namespace Nimbus
