/*
 * Turns window open and close signals into audio calls. Both commands find the window's table row
 * by its panel id through SoundsOf, and do nothing when the signal carries no live window or the
 * table has no row.
 */
#include "ui/framework/windows/WindowCommands.h"

#include "engine/audio/AudioManager.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/records/AudioTables.h"
#include "ui/framework/windows/BaseWindow.h"

namespace Nimbus {

namespace {

/// The sounds of the window that the signal carries, or null.
const CfgUIAudio* SoundsOf(ValueSpan arguments) {
    const BaseWindow* window = arguments.empty() ? nullptr : arguments[0].To<BaseWindow*>();
    if (!window || window->IsDestroyed()) {
        return nullptr;
    }
    return DBConfigManager::Instance().cfgUIAudioMgr().GetConfig(window->UIPanelID());
}

} // namespace

void WindowOpenCommand::GetHandle(ValueSpan arguments) {
    const CfgUIAudio* sounds = SoundsOf(arguments);
    if (!sounds) {
        return;
    }
    // An id of 0 means there is nothing to play, so a row may set the sound, the music or both.
    if (sounds->audio_id != 0) {
        AudioManager::instance().PlayUIAudio(sounds->audio_id, false);
    }
    if (sounds->bg_audio_id != 0) {
        AudioManager::instance().PlayUIAudio(sounds->bg_audio_id, true);
    }
}

void WindowCloseCommand::GetHandle(ValueSpan arguments) {
    const CfgUIAudio* sounds = SoundsOf(arguments);
    if (!sounds) {
        return;
    }
    // The same zero test as on opening.
    if (sounds->bg_audio_id != 0) {
        AudioManager::instance().StopUIAudio(sounds->bg_audio_id);
    }
    if (sounds->audio_id != 0) {
        AudioManager::instance().StopAudio(sounds->audio_id, true);
    }
}

} // namespace Nimbus
