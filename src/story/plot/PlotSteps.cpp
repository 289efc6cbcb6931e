/*
 * Turns dialogue table rows or plain texts into plot steps and carries out what a step does when
 * it is played. A PlotDialog copies what it needs from its row when built; Start then forces
 * normal speed if the line calls for it and plays the voice, IsDone polls that voice, and Stop
 * undoes both. The saved time scale is static and shared by all lines, so a Start that forced the
 * speed needs a later Stop to bring the old one back. A PlotEvent carries callbacks instead of
 * text.
 */
#include "story/plot/PlotSteps.h"

#include "engine/audio/AudioManager.h"
#include "framework/log/front/LogSystem.h"
#include "helpers/StringTable.h"
#include "lua/LuaScriptManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "tables/records/DialogTables.h"

namespace Nimbus {
namespace {

/// The window's text background for each line type.
std::uint32_t BackgroundOf(std::uint32_t type) {
    switch (type) {
    case 1:
        return 3;
    case 2:
        return 1;
    default:
        return 2;
    }
}

/// A name that stands for the hero is his name, but a narrator's line (type 3) shows none.
std::string SpeakerName(const std::string& parsed, std::uint32_t type) {
    // "NULL" anywhere in the name, or a name that is exactly "0", stands for the hero. So "0"
    // gives the hero's name on a type 1 line and an empty one on type 3, while "10" is returned as
    // it is.
    if (parsed.find("NULL") == std::string::npos && parsed != "0") {
        return parsed;
    }
    return type == 3 ? std::string() : PlotHero::Get().Name();
}

std::uint32_t VoiceOf(const CfgPlotDiaog& row) {
    // Only audioType 1 has separate voices for a girl and a boy, so the scripts are asked for the
    // hero's gender just in that case.
    if (row.audioType != 1) {
        return row.audio;
    }
    const bool girl = LuaScriptManager::instance().GuardedInvoke<bool>("DialoguePlotMgr.IsGirl");
    return girl ? row.audio_girl : row.audio_boy;
}

} // namespace

PlotDialog::PlotDialog(std::string name, std::string content, std::uint32_t /*imgId*/)
    : m_name(std::move(name)), m_content(std::move(content)) {
    plotType = PlotType::kDialog;
}

PlotDialog::PlotDialog(const CfgPlotDiaog* row) {
    if (!row) {
        return;
    }
    plotType = PlotType::kDialog;
    m_dialogType = row->type;
    m_bgimagId = BackgroundOf(m_dialogType);
    m_needTimeScalse = row->bTimeScale == 1;
    m_intervalTime = row->intervalTime;
    m_charPerSecond = row->charPerSecond;
    m_name = SpeakerName(StringHelper::ParseText(row->name), m_dialogType);
    m_content = StringHelper::ParseText(row->dialog);
    m_audioId = VoiceOf(*row);
    m_bUseDefaultCamera = row->defaultCamera == 1;
    m_expression = row->expression;
    m_talkObject = row->talk_object;
    m_option = row->trigger_option;
}

void PlotDialog::Start() {
    m_bStarted = true;
    if (!m_needTimeScalse) {
        // Saving must come before SetScale, or the forced 1 would be saved. With the game at scale
        // 2, the line saves 2 and runs at 1, and Stop sets 2 again.
        SaveTimeScale();
        Time::SetScale(1);
        LogSystem::Debug("PlotDialog.Start timeScale = 1");
    }
    if (m_audioId == 0) {
        return;
    }
    AudioManager& audio = AudioManager::instance();
    audio.PlayAudio(m_audioId, false, false, true);
    m_audioNode = audio.GetAudio(m_audioId);
    if (m_audioNode && m_audioNode->m_audioSource) {
        // Read after the scale may have been forced, so the voice matches the speed the line runs
        // at: pitch 1 for a forced line, 2 for a line that keeps a scale of 2.
        m_audioNode->m_audioSource->SetPitch(Time::Scale());
    }
}

void PlotDialog::Stop() {
    m_bStarted = false;
    // Also reached by lines that forced nothing; the shared flag makes the call do nothing when no
    // scale is saved.
    RestoreTimeScale();
    if (m_audioId == 0) {
        return;
    }
    AudioManager::instance().StopAudio(m_audioId, true);
    m_audioNode = nullptr;
}

bool PlotDialog::IsDone() {
    if (!m_audioNode || !m_audioNode->m_audioSource) {
        return true;
    }
    // A silent source counts as finished only once the clip has loaded. Without that check, a line
    // whose voice is still loading could end before it is heard.
    if (m_audioNode->m_isLoadCompleted && !m_audioNode->m_audioSource->IsPlaying()) {
        return true;
    }
    // A voice that failed to load will not start playing, so the failure itself ends the line
    // instead of holding it.
    return m_audioNode->m_xAudio && m_audioNode->m_xAudio->IsResLoadFail();
}

void PlotDialog::SaveTimeScale() {
    // The first save wins. A second line started before the restore would otherwise store the
    // forced 1 as the scale to return to.
    if (bTimeScaleChange) {
        return;
    }
    bTimeScaleChange = true;
    baseTimeScale = Time::Scale();
    LogSystem::Debug("PlotDialog saves timeScale {0}", baseTimeScale);
}

void PlotDialog::RestoreTimeScale() {
    if (!bTimeScaleChange) {
        return;
    }
    bTimeScaleChange = false;
    Time::SetScale(baseTimeScale);
    LogSystem::Debug("PlotDialog restores timeScale {0}", baseTimeScale);
}

PlotEvent::PlotEvent(Event event, Action completion)
    : m_event(std::move(event)), completeAction(std::move(completion)) {
    plotType = PlotType::kEvent;
    LogSystem::Debug("PlotEvent made, event {0}, completion {1}", static_cast<bool>(m_event),
                     static_cast<bool>(completeAction));
}

void PlotEvent::OnEvent() {
    m_event();
    LogSystem::Debug("PlotEvent.OnEvent completeAction set: {0}", static_cast<bool>(completeAction));
    completeAction();
}

} // namespace Nimbus
