/*
 * Plays a control's click sound by audio id, looking the audio manager up anew at each call.
 */
#include "ui/framework/controls/ClickSound.h"

#include "engine/objects/IAudioManager.h"
#include "ui/framework/windows/NBUIGlobals.h"

namespace Nimbus::ClickSound {

void Play(int audioId) {
    if (IAudioManager* audio = NBUIGlobals::audioMgr()) {
        audio->PlayAudioE(audioId, false, false, false);
    }
}

} // namespace Nimbus::ClickSound
