#pragma once

#include <functional>

/// The engine's workers: started as they are needed, joined when the engine ends. Any thread may queue.
namespace Nimbus::ThreadPool {

inline constexpr int MaxThreads = 5;

/// An exception ends only its item and is logged. Items that have not begun when the engine ends are dropped.
void Queue(std::function<void()> work);
/// From 1 to `MaxThreads`; it limits how many items run at once.
void SetThreadLimit(int limit);
/// A long item looks at this and returns early.
bool IsStopping();
/// Blocks until nothing is queued or running.
void WaitUntilIdle();

/// For the engine itself.
void Open();
void RequestStop();
void Join();

} // namespace Nimbus::ThreadPool
