/*
 * Plays the queued plot steps through the dialogue window. OnRegister takes the queue and the
 * settings from DialogModel and starts a timer, whose ticks go through Breathe to Excute; that
 * looks at the window's skip and click flags, then at the head step. A dialogue line stays at the
 * head for many ticks: it is started, typed out, then dropped by a click, a choice or the auto
 * delay. The window's m_isWriteFinished and isOption flags tell how far the line has come.
 */
#include "story/plot/DialogMediator.h"

#include "engine/audio/AudioManager.h"
#include "engine/objects/NBEngine.h"
#include "framework/log/front/LogSystem.h"
#include "framework/util/engine/ObjectHelpers.h"
#include "platform/core/EngineLog.h"
#include "platform/core/Time.h"
#include "platform/widgets/text/Text.h"
#include "resources/loading/NBResourceManager.h"
#include "story/plot/DialogSignal.h"
#include "story/plot/DialogView.h"
#include "story/plot/PopupHelper.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/records/ModelTables.h"
#include "ui/framework/windows/NBWindowManager.h"

#include <algorithm>

namespace Nimbus {
namespace {

/// The six model ids of a line's speaker, as the window's avatar takes them.
DialogView::Models SpeakerModels(std::uint32_t talkObject) {
    if (talkObject == 1) {
        return PlotHero::Get().Models();
    }
    const CfgModelFace* face = DBConfigManager::Instance().cfgModelFaceMgr().GetConfig(static_cast<int>(talkObject));
    // Without a row the talk object itself serves as the body model id: 305 gives {305, 0, 0, 0,
    // 0, 0}.
    if (!face) {
        return {talkObject, 0, 0, 0, 0, 0};
    }
    return {face->bodyModelId, face->mountId,      face->headModelId,
            face->backModelId, face->lHandModelId, face->rHandModelId};
}

void StopAll(std::vector<std::uint32_t>& pool) {
    // The pool is emptied before the first StopAudio, so the loop runs over its own list and ids
    // added meanwhile stay in the pool.
    for (std::uint32_t id : std::exchange(pool, {})) {
        AudioManager::instance().StopAudio(id, true);
    }
}

} // namespace

DialogView* DialogMediator::View() const {
    DisplayObject* node = viewComponet();
    return dynamic_cast<DialogView*>(node);
}

void DialogMediator::OnRegister() {
    DialogSignal& signals = DialogSignal::Instance();
    signals.clearDialog().AddListener({this, &DialogMediator::ClearDialog});
    signals.unloadHoldOnRes().AddListener({this, &DialogMediator::UloadHoldOnRes});
    DialogModel& model = DialogModel::Instance();
    // This points at the model's own list, while the settings below are copies; of those,
    // ExcuteDialog reads the execute type and the run-next flag again after a choice.
    m_plotList = &model.PlotList();
    m_writerNumPerSecond = model.m_writerNumPerSecond;
    m_executeType = model.m_excuteType;
    m_touchEndEnable = model.m_forceEnable;
    m_touchRunNextEnable = model.m_touchRunNextEnable;
    m_intervalTime = model.m_intervalTime;
    m_active = true;
    if (DialogView* view = View()) {
        if (view->data().GetKind() == Value::Kind::Bool) {
            m_bClearRes = view->data().AsBool();
        }
        view->onSelectOption = {this, &DialogMediator::OnSelectOptionClick};
    }
    isLoaded = false;
    curLoaded = true;
    // A stopped timer never runs again, so every showing gets its own.
    if (m_timer) {
        m_timer->Stop();
    }
    m_timer =
        NBTimerManage::renderTimer().CreateTimer(0, {this, &DialogMediator::Breathe}, "DialogMediator.OnRegister");
    m_timer->Start();
}

void DialogMediator::OnRemove() {
    DialogSignal& signals = DialogSignal::Instance();
    signals.clearDialog().RemoveListener({this, &DialogMediator::ClearDialog});
    signals.unloadHoldOnRes().RemoveListener({this, &DialogMediator::UloadHoldOnRes});
    Finish(false);
    UnloadRes();
    if (m_timer) {
        std::exchange(m_timer, nullptr)->Stop();
    }
    if (DialogView* view = View()) {
        view->Init();
    }
}

void DialogMediator::Breathe(std::uint32_t /*loops*/) {
    DialogView* view = View();
    if (view && m_active && view->GetEntity().IsActive() && m_plotList) {
        Excute();
    }
}

void DialogMediator::Excute() {
    DialogView* view = View();
    if (!m_plotList || m_plotList->empty()) {
        Finish(true);
        return;
    }
    if (view && view->TakeSkip()) {
        // A skip discards the waiting steps except an event at the very end: of line, event, line,
        // event, just the last event runs.
        const PlotPtr last = m_plotList->back();
        if (last->plotType == PlotType::kEvent && !Mismatched(last)) {
            ExcuteEvent(last);
        }
        Finish(true);
        return;
    }
    const PlotPtr head = m_plotList->front();
    // TakeClick stands first so that a click made before a line has started is used up here and
    // cannot act on a later line.
    if (view && view->TakeClick() && view->m_isStartDialog) {
        if (m_touchEndEnable && !view->m_isWriteFinished) {
            view->OverWriter();
            return;
        }
        if (m_touchRunNextEnable) {
            if (!view->m_isWriteFinished) {
                view->OverWriter();
                return;
            }
            // Finish has to run while the line is still the head, since it stops the front step
            // and resets the window's flags just for a queue that is not empty.
            Finish(false);
            Drop(head);
            return;
        }
    }
    // Past this check the static casts below hold. A dropped step costs one tick, as the new head
    // is taken on the next.
    if (Mismatched(head)) {
        return;
    }
    switch (head->plotType) {
    case PlotType::kIdle:
        Drop(head);
        break;
    case PlotType::kEvent:
        ExcuteEvent(head);
        if (m_plotList->empty()) {
            Finish(true);
        }
        break;
    case PlotType::kDialog:
        if (view) {
            ExcuteDialog(*view, static_cast<PlotDialog&>(*head));
        }
        break;
    case PlotType::kNormal:
        break;
    }
}

bool DialogMediator::Mismatched(const PlotPtr& step) {
    const bool matches = (step->plotType != PlotType::kDialog || dynamic_cast<PlotDialog*>(step.get())) &&
                         (step->plotType != PlotType::kEvent || dynamic_cast<PlotEvent*>(step.get())) &&
                         (step->plotType != PlotType::kIdle || dynamic_cast<PlotIdle*>(step.get()));
    if (!matches) {
        LogSystem::Error("Plot step of type {0} is not of that class; it is dropped", static_cast<int>(step->plotType));
        Drop(step);
    }
    return !matches;
}

void DialogMediator::ExcuteEvent(const PlotPtr& step) {
    auto& event = static_cast<PlotEvent&>(*step);
    // OnEvent may change the queue, so Drop looks the step up by pointer instead of taking the
    // front. A failed event is dropped as well and cannot block the queue.
    if (!Guarded([&] { event.OnEvent(); })) {
        LogSystem::Error("Plot event failed; its step is dropped");
    }
    Drop(step);
}

void DialogMediator::Drop(const PlotPtr& step) {
    auto* line = dynamic_cast<PlotDialog*>(step.get());
    if (line && line->IsStarted()) {
        line->Stop();
    }
    if (m_plotList) {
        const auto found = std::find(m_plotList->begin(), m_plotList->end(), step);
        if (found != m_plotList->end()) {
            m_plotList->erase(found);
        }
    }
}

void DialogMediator::ExcuteDialog(DialogView& view, PlotDialog& line) {
    if (!view.m_isWriteFinished) {
        return;
    }
    const PlotPtr head = m_plotList->front();
    if (!line.IsStarted()) {
        m_autoTime = 0;
        SetTypeWriter(line);
        view.SetBottomNodeActive(true);
        return;
    }
    // A line with choices passes here twice. WriterCallBack raises isOption, and the first pass
    // switches to Option mode, in which neither a click nor the auto delay moves on.
    // OnSelectOptionClick raises it again for option id 0, and the second pass restores the
    // model's settings and drops the line.
    if (view.isOption) {
        view.isOption = false;
        if (m_executeType != PlotExcuteType::Option) {
            m_touchRunNextEnable = false;
            m_executeType = PlotExcuteType::Option;
            return;
        }
        m_executeType = DialogModel::Instance().m_excuteType;
        m_touchRunNextEnable = DialogModel::Instance().m_touchRunNextEnable;
        Drop(head);
        return;
    }
    if (m_executeType != PlotExcuteType::kAuto || !line.IsDone()) {
        return;
    }
    // The line's own delay wins unless it is 0. With a delay of 1, a time scale of 2 and ticks of
    // 0.25, m_autoTime grows by 0.5 a tick and the line goes on the second.
    const float interval = line.IntervalTime() != 0 ? line.IntervalTime() : m_intervalTime;
    m_autoTime += Time::Delta() * Tools::GetTimeScale();
    if (m_autoTime >= interval) {
        view.SetBottomNodeActive(false);
        if (view.writerLabel) {
            view.writerLabel->SetText("");
        }
        Drop(head);
    }
}

void DialogMediator::SetTypeWriter(PlotDialog& line) {
    DialogView* view = View();
    if (!view) {
        return;
    }
    // This comes first because SetFace does nothing while an earlier avatar request is still open.
    curLoaded = true;
    SetFace(line, {});
    // The models of the whole queue are requested once per registration, at its first line; steps
    // queued later are not part of that request.
    if (!isLoaded) {
        StarLoadModelAssets();
        isLoaded = true;
    }
    line.Start();
    view->SetWriterBg(line.BcakgroundId());
    view->SetWriterNumPerSecond(line.CharPerSecond() != 0 ? line.CharPerSecond() : m_writerNumPerSecond);
    view->SetName(line.Name());
    view->SetWriterText(line.Content());
    // WriterCallBack looks up the choices under this id when typing ends; 0 means none.
    view->optionId = line.OptionId();
}

void DialogMediator::SetFace(const PlotDialog& line, Action action) {
    if (!curLoaded) {
        return;
    }
    curLoaded = false;
    Action done = {this, [this, action] {
                       action();
                       curLoaded = true;
                   }};
    // A line without a speaker leaves the avatar on screen as it is and completes at once.
    if (line.TalkObject() == 0) {
        done();
        return;
    }
    DialogView* view = View();
    const DialogView::Models models = SpeakerModels(line.TalkObject());
    if (line.Type() == 1) {
        view->SetLeftAvatar(models, line.Expression(), done);
    } else {
        view->SetRightAvatar(models, line.Expression(), done);
    }
}

void DialogMediator::StarLoadModelAssets() const {
    std::vector<std::uint32_t> ids;
    for (const PlotPtr& step : *m_plotList) {
        const auto* line = dynamic_cast<const PlotDialog*>(step.get());
        if (!line || step->plotType != PlotType::kDialog) {
            continue;
        }
        // Zeros and repeats are left out: two lines by a speaker with {12, 0, 5, 0, 0, 0} lead to
        // one request for 12 and one for 5.
        for (std::uint32_t id : SpeakerModels(line->TalkObject())) {
            if (id != 0 && std::find(ids.begin(), ids.end(), id) == ids.end()) {
                ids.push_back(id);
            }
        }
    }
    const NBEngine::Manager& resources = NBEngine::resMgr();
    if (!resources) {
        return;
    }
    for (std::uint32_t id : ids) {
        resources->Load(id, true, [](auto&&...) {});
    }
}

void DialogMediator::Finish(bool close) {
    DialogView* view = View();
    if (m_plotList && !m_plotList->empty()) {
        m_plotList->front()->Stop();
        if (view) {
            // Clearing this flag makes the check below call OverWriter even when the text was
            // complete. The end of typing sets it again, and without that ExcuteDialog would not
            // start the next line.
            view->m_isWriteFinished = false;
            view->m_isStartDialog = false;
        }
    }
    if (!view) {
        return;
    }
    if (!view->m_isWriteFinished) {
        view->OverWriter();
    }
    if (!close) {
        return;
    }
    m_active = false;
    m_autoTime = 0;
    if (m_plotList) {
        m_plotList->clear();
    }
    NBWindowManager::instance().Close(view, false);
}

bool DialogMediator::WriterState() const {
    DialogView* view = View();
    if (!view) {
        LogSystem::Error("please run DialogueEnterCommand before!");
        return false;
    }
    return view->m_isWriteFinished;
}

void DialogMediator::AddToPool(std::uint32_t audioId, bool holdOn) {
    std::vector<std::uint32_t>& pool = holdOn ? m_resPoolHoldOn : m_resPool;
    if (std::find(pool.begin(), pool.end(), audioId) == pool.end()) {
        pool.push_back(audioId);
    }
}

void DialogMediator::UnloadRes() {
    StopAll(m_resPool);
}

void DialogMediator::UloadHoldOnRes() {
    StopAll(m_resPoolHoldOn);
}

void DialogMediator::OnSelectOptionClick(std::uint32_t optionId) {
    DialogView* view = View();
    if (!view) {
        return;
    }
    view->isOption = false;
    if (view->optionTran) {
        view->optionTran->SetActive(false);
    }
    // Id 0 goes on with the queue, as the raised isOption makes ExcuteDialog drop the line.
    // Another id goes to PopupHelper with the flag left down, so the click itself does not advance
    // the line.
    if (optionId != 0) {
        PopupHelper::ShowOptionDialog(optionId);
    } else {
        view->isOption = true;
    }
    view->HideOptions();
}

} // namespace Nimbus
