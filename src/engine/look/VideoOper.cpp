#include "engine/look/VideoOper.h"

#include "engine/effects/NBU3dEffect.h"
#include "engine/look/NBVideoPlayer.h"
#include "platform/core/EngineLog.h"

namespace Nimbus {

void VideoOper::Execute() {
    Oper::Execute();
    const auto self = SharedFrom(this);
    m_running = true;
    m_eff = NBU3dEffect::Create(m_effectId, nullptr, isDontDestroyOnLoad);
    m_eff->SetLocalPosition(pos);
    m_eff->SetLocalDirection(dir);
    // An unknown id, a failed load or an unusable asset may have answered already.
    if (m_eff->EffectGo() || m_eff->BFailed()) {
        GoOn(m_eff->EffectGo());
        return;
    }
    const std::weak_ptr<VideoOper> weak = self;
    m_eff->AddLoadHandle([weak](const std::shared_ptr<NBU3dEffect>& effect) {
        if (const auto oper = weak.lock()) {
            oper->GoOn(effect->EffectGo());
        }
    });
    m_eff->OnEffectFailed = [weak] {
        if (const auto oper = weak.lock()) {
            oper->GoOn(nullptr);
        }
    };
}

void VideoOper::GoOn(Entity* instance) {
    if (!m_running) {
        return;
    }
    const auto self = SharedFrom(this);
    m_tpp = instance ? instance->GetComponentInChildren<NBVideoPlayer>() : nullptr;
    if (m_tpp) {
        // Assigning replaces, so each handler is attached once however often this runs.
        m_tpp->onPlayStart = Action(self, &VideoOper::StartPlay);
        m_tpp->onPlayFinish = Action(self, &VideoOper::Finish);
        return;
    }
    StartPlay();
    Finish();
    if (instance) {
        EngineLog::Error("VideoOper not NBVideoPlayer:{0}", m_effectId);
    }
}

void VideoOper::StartPlay() {
    if (m_running && onStartPlay) {
        onStartPlay();
    }
}

void VideoOper::Finish() {
    if (!m_running) {
        return;
    }
    const auto self = SharedFrom(this);
    if (onFinshPlay) {
        onFinshPlay();
    }
    // A listener may have halted the operation meanwhile; `End` destroys the effect before the result is told.
    if (m_running) {
        Result();
    }
}

void VideoOper::End() {
    m_running = false;
    if (m_tpp) {
        m_tpp->onPlayStart = nullptr;
        m_tpp->onPlayFinish = nullptr;
    }
    if (m_eff) {
        m_eff->Destroy(true);
    }
}

} // namespace Nimbus
