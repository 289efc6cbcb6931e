#pragma once

#include "base/Port.h"

#include <functional>
#include <string>
#include <system_error>

namespace Nimbus {

/// Port: how the player hears that the disk is full.
class DiskFullNotice : public Port<DiskFullNotice> {
public:
    virtual ~DiskFullNotice() = default;
    /// False while there is nothing to show it in yet: it is asked again in the next frame.
    virtual bool Show() { return true; }
};

/// What could not be written to its file. The owner keeps it in memory; each failure is logged once until that file is
/// written again, and the player is told once when the disk is full, again only after everything had been saved.
namespace Unsaved {

/// How often, in real seconds, the saves that wait are tried again.
inline constexpr double RetrySeconds = 5;

/// Any thread. `what` names the file; `retry`, main thread only, is called every `RetrySeconds` until it gives true.
void Failed(const std::string& what, const std::system_error& error, std::function<bool()> retry = {});
/// Any thread: `what` reached its file, so it no longer waits and a later failure is logged again.
void Saved(const std::string& what);
/// Main thread, when the engine starts: from then on the notice is shown and the saves are retried.
void Start();
/// Whether `what` waits to be saved.
bool Waits(const std::string& what);
/// No space left on the device, or no quota.
bool IsDiskFull(const std::error_code& error);

} // namespace Unsaved

} // namespace Nimbus
