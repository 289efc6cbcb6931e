#pragma once

#include "base/Delegate.h"
#include "platform/assets/LoadRequest.h"

/// A level is found by its file's name without the extension, in any case: in the open bundles, and then among the
/// built-in ones. It replaces every tree that is not kept across levels, but only once all of it has been read, so a
/// failed load leaves the old level as it was. Main thread only.
namespace Nimbus::Levels {

/// A failure is logged and shows in the request; no listener hears of it.
std::shared_ptr<LoadRequest> Load(const std::string& name);
/// For the first level of a run. Throws `AssetError`.
void LoadNow(const std::string& name);

/// The name of the level loaded last, as its file spells it; empty before the first.
std::string Active();

/// Called when a level's components are created and enabled, and before they start.
using Listener = Delegate<void(const std::string& name)>;
/// Adding one twice counts once.
void AddLoadedListener(Listener listener);
void RemoveLoadedListener(const Listener& listener);

} // namespace Nimbus::Levels
