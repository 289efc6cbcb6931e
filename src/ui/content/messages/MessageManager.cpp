/*
 * Shows short messages, each in its own window that rises and then destroys itself. FlowMessage
 * starts a routine that raises a shared signal first and creates the new window after it, so the
 * windows already listening fade while the new one does not. A window joins the signal in Show and
 * leaves it in onDestroy.
 */
#include "ui/content/messages/MessageManager.h"

#include "framework/routines/CoroutineManager.h"
#include "platform/core/EngineLog.h"
#include "platform/core/Fields.h"
#include "platform/core/Wait.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/text/Text.h"
#include "ui/framework/windows/CommonUISignal.h"
#include "ui/framework/windows/NBApplication.h"
#include "ui/framework/windows/NBUIGlobals.h"
#include "ui/framework/windows/UIManager.h"

namespace Nimbus {

namespace {

constexpr char ContentPath[] = "bg/text";

Signal<>& FlowSignal() {
    return CommonUISignal::Instance().FlowMsgEnd();
}

} // namespace

void MessageFlow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Add("m_content", &MessageFlow::m_content);
    fields.Add("m_canvas", &MessageFlow::m_canvas);
}

void MessageFlow::onAwake() {
    if (!m_content) {
        if (Entity* content = GetEntity().FindChild(ContentPath)) {
            m_content = content->GetComponent<Text>();
        }
    }
    if (!m_canvas) {
        m_canvas = GetEntity().GetComponent<WidgetGroup>();
    }
}

void MessageFlow::onEnable() {
    Show(data());
}

// OnRisen calls this directly before the entity is destroyed; the flag makes a further call
// harmless.
void MessageFlow::onDestroy() {
    if (m_listening) {
        FlowSignal().RemoveListener({this, &MessageFlow::OnAlpha});
        m_listening = false;
    }
}

// Data that is not text shows as an empty string. The listener is added once, however often this
// is called.
void MessageFlow::Show(const Value& text) {
    if (m_content) {
        m_content->SetText(text.IsText() ? text.AsText() : std::string());
    }
    PlayAni();
    if (!m_listening) {
        FlowSignal().AddListener({this, &MessageFlow::OnAlpha});
        m_listening = true;
    }
}

// RiseHeight is the local y at which the tween ends, not a distance added to the starting height.
void MessageFlow::PlayAni() {
    Transform& transform = GetEntity().GetTransform();
    Tweens::To<float>([&transform] { return transform.LocalPosition().y; },
                      [&transform](float y) {
                          Vector3 position = transform.LocalPosition();
                          position.y = y;
                          transform.SetLocalPosition(position);
                      },
                      RiseHeight, RiseSeconds)
        ->SetTarget(Ref<Object>(this))
        .OnComplete({this, &MessageFlow::OnRisen});
}

void MessageFlow::OnRisen() {
    // Leaves the signal first, so that a later message does not call into a destroyed window.
    onDestroy();
    GetEntity().DestroyNow();
}

void MessageFlow::OnAlpha() {
    WidgetGroup* group = m_canvas.Get();
    if (!group) {
        return;
    }
    // The fade starts from full alpha each time. It only hides the window, which lives on until
    // its rise is over.
    group->alpha = 1;
    Tweens::To<float>([group] { return group->alpha; }, [group](float alpha) { group->alpha = alpha; }, 0, FadeSeconds)
        ->SetTarget(Ref<Object>(group));
}

void MessageManager::FlowMessage(std::string text) {
    CoroutineManager::StartCoroutine(Flowing(std::move(text)));
}

Routine MessageManager::Flowing(std::string text) {
    co_await Seconds(0);
    // Must come before the new window exists, or that window could fade itself out.
    FlowSignal().Dispatch();
    auto* flow = UIManager::instance().CreateUIAs<MessageFlow>(MessageFlow::PanelId);
    NBApplication* app = NBUIGlobals::app;
    if (!flow || !app || !app->alertlayer) {
        co_return;
    }
    // The text has to be there before the activation, because onEnable reads it from the window
    // data.
    flow->SetData(text);
    flow->GetEntity().SetActive(true);
    app->alertlayer->AddChild(flow);
    Transform& transform = flow->GetEntity().GetTransform();
    const Vector3 position = transform.LocalPosition();
    // Set after AddChild, since a local position is relative to the parent; x and y are kept.
    transform.SetLocalPosition({position.x, position.y, 0});
}

} // namespace Nimbus
