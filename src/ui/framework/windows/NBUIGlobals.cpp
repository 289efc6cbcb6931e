/*
 * Defines the shared UI pointers, null at start; registering an audio manager replaces the former
 * one, and null clears it.
 */
#include "ui/framework/windows/NBUIGlobals.h"

namespace Nimbus {

NBApplication* NBUIGlobals::app = nullptr;
Delegate<void(const std::string&, NBUIGlobals::AtlasCallback)> NBUIGlobals::RequestAtlas;
IAudioManager* NBUIGlobals::m_audioMgr = nullptr;

void NBUIGlobals::RegiestAudioManager(IAudioManager* audioManager) {
    m_audioMgr = audioManager;
}

IAudioManager* NBUIGlobals::audioMgr() {
    return m_audioMgr;
}

} // namespace Nimbus
