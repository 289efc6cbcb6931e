#pragma once

#include "base/Delegate.h"
#include "platform/core/Component.h"

namespace Nimbus {

/// Exists only to host routines.
class CoroutineBehaviour final : public Component {};

/// Starts routines that belong to no particular object: on the main host, which survives level loads, or on a private
/// one, which does not. Main thread only.
class CoroutineManager {
public:
    struct CoroutineInfo {
        std::string desc;
        std::weak_ptr<Shared> obj;
    };

    /// Routines that are already running stay on the old host.
    static void Init(Ref<Component> main);

    /// Before `Init` it warns and gives an empty handle.
    static RoutineHandle StartCoroutine(Routine routine, bool bDestroyWhenLoadLevel = false);
    static void StopCoroutine(const RoutineHandle& handle) { handle.Stop(); }
    static void StopCoroutine(const Routine& routine) { routine.Handle().Stop(); }
    static void ForceStopPrivateCoroutine();
    /// Also stops what the host started for itself.
    static void ForceStopMainCoroutine();

    static int DebugGetCoroutineCount() { return static_cast<int>(routines.size()); }
    static std::string DumpCoroutines();

    /// Whatever a developer enters here shows in the dump.
    static inline std::vector<CoroutineInfo> routines;
};

/// Shares the wait objects that routines await.
class Yielders {
public:
    static WaitPtr GetWaitForSeconds(float seconds);
    static void ClearWaitForSeconds();

    static inline bool Enabled = true;
    /// Counts the requests.
    static inline std::uint32_t _internalCounter = 0;
};

/// The short way to routines and to callbacks after a wait. An empty callback starts nothing.
class CoroutineHelper : public CoroutineManager {
public:
    /// A time of 0 calls back in the next frame.
    static void WaitForSeconds(float time, Action resumeFunc);
    static void WaitForIEnumerator(Routine routine, Action resumeFunc);
    static void WaitForCompletion(WaitPtr wait, Action resumeFunc);
};

} // namespace Nimbus
