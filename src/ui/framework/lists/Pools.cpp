/*
 * Logs the two kinds of release that `ObjectPool` refuses, which keeps the engine log out of the
 * template's header.
 */
#include "ui/framework/lists/Pools.h"

#include "platform/core/EngineLog.h"

namespace Nimbus::PoolLog {

void DoubleRelease() {
    EngineLog::Error("Internal error. Trying to destroy object that is already released to pool.");
}

void ForeignRelease() {
    EngineLog::Error("Internal error. Trying to release an object that the pool did not make.");
}

} // namespace Nimbus::PoolLog
