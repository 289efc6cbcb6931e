#include "login/LoginEffect.h"

#include "config/ModuleSignals.h"
#include "framework/log/front/LogSystem.h"
#include "platform/core/Entity.h"
#include "platform/core/Fields.h"
#include "platform/widgets/LayoutRect.h"
#include "ui/framework/controls/NBText.h"

#include <charconv>

namespace Nimbus {

namespace {

constexpr std::uint32_t WideFrom = 10;
constexpr Vector2 NarrowBadge{24, 26};
constexpr Vector2 WideBadge{35, 26};

std::optional<std::uint32_t> ParseCount(const ValueList& values) {
    if (values.empty() || !values[0].IsText()) {
        return std::nullopt;
    }
    const std::string& text = values[0].AsText();
    std::uint32_t count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return count;
}

} // namespace

void LoginEffect::Describe(Fields& fields) {
    fields.Add("chatRedMsg", &LoginEffect::chatRedMsg);
    fields.Add("chatCountRed", &LoginEffect::chatCountRed);
    fields.Add("chatMsgNum", &LoginEffect::chatMsgNum);
}

void LoginEffect::OnStarted() {
    if (chatRedMsg) {
        chatRedMsg->SetActive(false);
    }
    if (chatCountRed) {
        chatCountRed->GetEntity().SetActive(false);
    }
    m_listener = std::make_unique<Listener>();
    ModuleSignals::instance()
        .GetSignal(SignalModule, UnreadSignal)
        .AddListener({m_listener.get(), [this](const ValueList& values) { OnUnreadChat(values); }});
}

void LoginEffect::OnDisabled() {
    m_listener.reset();
}

void LoginEffect::OnUnreadChat(const ValueList& values) {
    const std::optional<std::uint32_t> count = ParseCount(values);
    if (!count) {
        LogSystem::Warn("The unread chat count is no unsigned number, so the badge stays as it is");
        return;
    }
    if (chatMsgNum) {
        chatMsgNum->SetText(std::to_string(*count));
    }
    if (chatRedMsg) {
        chatRedMsg->SetActive(*count != 0);
    }
    if (chatCountRed) {
        chatCountRed->GetEntity().SetActive(false);
        chatCountRed->SetSizeDelta(*count < WideFrom ? NarrowBadge : WideBadge);
    }
}

} // namespace Nimbus
