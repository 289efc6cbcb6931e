#pragma once

#include "base/Delegate.h"

#include <string>

namespace Nimbus {

class IAudioManager;
class NBApplication;
class SpriteAtlas;

/// What the whole UI reaches: the UI root once it has initialised, and the audio manager that controls play through.
/// Main thread only.
class NBUIGlobals {
public:
    using AtlasCallback = Delegate<void(SpriteAtlas*)>;

    /// Set by the UI root when it initialises; null before that and after it is destroyed.
    static NBApplication* app;
    /// Asks for a sprite atlas by tag. The atlas start-up manager answers while it is enabled; scripts may too.
    static Delegate<void(const std::string& tag, AtlasCallback callback)> RequestAtlas;

    /// Called by the audio manager's own initialisation.
    static void RegiestAudioManager(IAudioManager* audioManager);
    /// Null until an audio manager has registered.
    static IAudioManager* audioMgr();

private:
    static IAudioManager* m_audioMgr;
};

} // namespace Nimbus
