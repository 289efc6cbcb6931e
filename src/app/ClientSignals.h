/*
 * Names the signals through which the start-up, the engine and the resource loading tell other
 * parts of the client about their progress. Each accessor asks its set for a signal under the
 * accessor's own name, and the template argument fixes what the listeners receive.
 */
#pragma once

#include "base/Value.h"
#include "framework/signals/SignalSet.h"

#include <string>

namespace Nimbus {

/// The boot's signals; only "updateEnd" has a raiser and a listener.
class LoadSignal final : public SignalSet {
public:
    Signal<>& updateEnd() { return getSignal("updateEnd"); }
    Signal<std::string>& updateProcessText() { return getSignal<std::string>("updateProcessText"); }
    Signal<float>& updateProcessRate() { return getSignal<float>("updateProcessRate"); }
    Signal<>& getAnnouncementComplete() { return getSignal("getAnnouncementComplete"); }
    Signal<>& downAnnouncementComplete() { return getSignal("downAnnouncementComplete"); }
    Signal<>& unpackAnnouncementComplete() { return getSignal("unpackAnnouncementComplete"); }
    Signal<>& resetFont() { return getSignal("resetFont"); }
};

class EngineSignal final : public SignalSet {
public:
    /// The login window is up.
    Signal<>& started() { return getSignal("started"); }
    // Dispatched by the login's game port in ClientWiring.cpp, through the global context's engine
    // signals, when the game login has finished.
    Signal<>& LoginSuccess() { return getSignal("LoginSuccess"); }
};

class PacketSignal final : public SignalSet {
public:
    Signal<>& ResourceFileReady() { return getSignal("ResourceFileReady"); }
    Signal<>& DBFileLoadReady() { return getSignal("DBFileLoadReady"); }
};

/// Stands alone: the registry holds none.
class LoadSceneViewSignal final : public SignalSet {
public:
    // Carries an untyped Value, so a listener has to check its kind before reading it.
    Signal<Value>& SilderLoadEnd() { return getSignal<Value>("SilderLoadEnd"); }
};

} // namespace Nimbus
