/*
 * Drives the shown battle from the fixed step: a model tick opens a logic frame, and a run of
 * render sub-frames then draws it at growing render times. Speed, ultimate and attack-speed
 * requests that arrive in between are only stored, and LateTick applies them in a fixed order
 * after the last sub-frame. Pausing goes straight to the presentation managers instead. Once the
 * battle has ended, sub-frames go on without model ticks until rendering is finished.
 */
#include "battle/flow/FightCharacterPropertyManage.h"
#include "battle/flow/FightManage.h"
#include "battle/view/FightWorldSystem.h"
#include "battle/view/MoveGameObjectMgr.h"
#include "battle/view/RenderGameObjectMgr.h"
#include "battle/view/ViewHelpers.h"
#include "battle/view/render/RenderManagers.h"
#include "engine/audio/NBU3dAudio.h"
#include "engine/camera/NBSceneCamera.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/core/Time.h"

namespace Vantor {

using namespace Nimbus;

void FightWorldSystem::LateTick() {
    CleanBossAppearAudio(false);
    // The count is used up one call at a time: with 2, this call and the next are skipped and the
    // third goes on.
    if (m_imitateCount >= 1) {
        --m_imitateCount;
        return;
    }
    FightManage& shown = FightManage::Instance();
    if (m_isTick && !m_isPause) {
        if (m_frameCount == 0) {
            shown.Tick();
            if (m_frameCount == 0 && shown.CharacterPropertyManage()) {
                shown.CharacterPropertyManage()->Tick(shown.SyncTimeUtils().Frame());
            }
        }
        // The last sub-frame is held back while FrameTick returns true. The counter has not moved
        // yet, so the next call asks again. With a FrameInterval of 3, counts 0 and 1 render
        // freely and count 2 has to ask.
        if (m_frameCount + 1 >= FightManage::FrameInterval && shown.FrameTick()) {
            return;
        }
        RenderSubFrame();
        if (m_frameCount < FightManage::FrameInterval) {
            return;
        }
        m_frameCount = 0;
        m_frameCountFix64 = Fix64::Zero;
        // -1 stands for no request, so the time scale is written only after a SpeedUp call.
        if (m_speed != -1) {
            Time::SetScale(m_speed);
        }
        m_speed = -1;
        DealBigSkill();
        DealAnimSpeed();
        DealBigSkillState();
        RenderGameObjectMgr::Instance().Deal();
        DealFightEnd();
        DealImitateEnd();
        m_isThread = true;
    } else if (!m_isRenderFinish && shown.IsEnd()) {
        // The end phase: the counters keep growing, so bullets arrive by the render time.
        RenderSubFrame();
        DealAnimSpeed();
        DealBigSkillState();
        RenderGameObjectMgr::Instance().Deal();
    }
}

// Render time is the sub-frame count times the interval, so the third sub-frame renders at 3
// intervals. Both counters must move together.
void FightWorldSystem::RenderSubFrame() {
    ++m_frameCount;
    m_frameCountFix64 += Fix64::One;
    const Fix64 interval = FightManage::Instance().SyncTimeUtils().FixRenderInterval();
    RenderGameObjectMgr::Instance().Tick(m_frameCountFix64 * interval);
}

void FightWorldSystem::SpeedUp(float speed) {
    if (m_isTick) {
        m_speed = speed;
    }
}

void FightWorldSystem::StarBigSkill(CharacterInfo& fighter, std::uint32_t skillId) {
    if (!m_isTick) {
        return;
    }
    const std::shared_ptr<CharacterInfo> key = SharedFrom(&fighter);
    // Removing first leaves one entry per fighter, so a later request before the boundary replaces
    // the earlier skill.
    m_bigSkills.Remove(key);
    m_bigSkills.Add(key, skillId);
}

void FightWorldSystem::PauseGame(bool pause) {
    m_isPause = pause;
    if (!m_isTick) {
        return;
    }
    const bool play = !pause;
    // On resuming, the first argument stays false while an ultimate is playing, so that ending the
    // pause keeps what DealBigSkillState has set.
    RenderGameObjectMgr::Instance().SetState(pause ? false : !m_bigSkillState, true, pause);
    MoveGameObjectMgr::Instance().SetState(play);
    RenderSkillMgr::Instance().SetState(play);
    RenderBigSkillMgr::Instance().SetState(play);
}

void FightWorldSystem::SetBigSkillState(bool state) {
    // The first flag marks any report, the second a change of value. Going false, true, false
    // within one logic frame ends at the old value but leaves the second flag set.
    m_changeBigSkillState1 = true;
    if (state != m_bigSkillState) {
        m_bigSkillState = state;
        m_changeBigSkillState2 = true;
    }
}

void FightWorldSystem::SetAnimSpeed(UserInfo* fighter) {
    if (fighter) {
        m_animSpeeds.push_back(SharedFrom(fighter));
    }
}

void FightWorldSystem::DealBigSkill() {
    // The manager may raise signals that reach `StarBigSkill`.
    const auto fighters = m_bigSkills.GetList();
    const auto skills = m_bigSkills.GetTempList();
    // Emptied before the calls, so a request raised by one of them waits for the next boundary
    // instead of being lost.
    m_bigSkills.Clear();
    FightBigSkillManage& ultimates = FightManage::Instance().BigSkillManage();
    for (std::size_t i = 0; i < fighters.size(); ++i) {
        ultimates.StarBigSkillDirectByOut(*fighters[i], skills[i]);
    }
}

void FightWorldSystem::DealAnimSpeed() {
    const std::vector<std::shared_ptr<UserInfo>> fighters = std::exchange(m_animSpeeds, {});
    for (const std::shared_ptr<UserInfo>& fighter : fighters) {
        NBFightCharacter* character = GetFightCharacter(fighter->GetId());
        const CharacterPtr sc = character ? character->sc() : nullptr;
        if (!sc) {
            continue;
        }
        sc->SetAnimationSpeed(fighter->AtkSpeed().ToFloat());
        RenderSkillMgr::Instance().ReSetSpeed(*fighter);
    }
}

void FightWorldSystem::DealBigSkillState() {
    if (!m_changeBigSkillState1) {
        return;
    }
    RenderGameObjectMgr::Instance().SetState(!m_bigSkillState, m_changeBigSkillState2, false);
    if (m_changeBigSkillState2) {
        if (NBSceneCamera* camera = SceneCamera()) {
            camera->SetCameraBlack(m_bigSkillState);
        }
    }
    if (m_bigSkillState) {
        if (CharacterInfo* caster = FightManage::Instance().BigSkillManage().BigSkillCharacter()) {
            RenderBigSkillMgr::Instance().AddAction(*caster);
        }
    }
    RenderBigSkillMgr::Instance().ResetLayer();
    m_changeBigSkillState1 = false;
    m_changeBigSkillState2 = false;
}

void FightWorldSystem::CleanBossAppearAudio(bool evenPlaying) {
    if (!m_bossAppearAudio) {
        return;
    }
    AudioSource* source = m_bossAppearAudioSource.Get();
    if (!source && !evenPlaying) {
        return;
    }
    if (source && source->IsPlaying() && !evenPlaying) {
        return;
    }
    // The member is emptied before Destroy runs, so a nested call would return at its first check.
    std::exchange(m_bossAppearAudio, nullptr)->Destroy();
    if (source) {
        source->Stop();
        source->GetEntity().Destroy();
    }
    m_bossAppearAudioSource = nullptr;
}

} // namespace Vantor
