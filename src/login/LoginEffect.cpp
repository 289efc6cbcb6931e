/*
 * Runs the login background from start to disable. Starting sets the picture, hides both parts of
 * the badge and begins to listen for the unread count; from then on a frame check repeats the
 * picture step when the language changes. Each picture step with a known language also starts a
 * routine that wires the two buttons and later decides whether they show. Disabling the component
 * destroys the listener object under which the count callback was registered.
 */
#include "login/LoginEffect.h"

#include "config/LanConfig.h"
#include "config/ModuleSignals.h"
#include "config/PlatformConfig.h"
#include "framework/log/front/LogSystem.h"
#include "framework/routines/CoroutineManager.h"
#include "login/LoginPorts.h"
#include "lua/LuaScriptManager.h"
#include "platform/assets/Texture.h"
#include "platform/core/Entity.h"
#include "platform/core/Fields.h"
#include "platform/core/Wait.h"
#include "platform/render/Renderer.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LayoutRect.h"
#include "ui/framework/controls/NBButton.h"
#include "ui/framework/controls/NBText.h"

#include <charconv>

namespace Nimbus {

namespace {

// A count of 9 still gets the badge 24 wide, and 10 is the first to get the one 35 wide.
constexpr std::uint32_t WideFrom = 10;
constexpr Vector2 NarrowBadge{24, 26};
constexpr Vector2 WideBadge{35, 26};

// Only the first value counts, and its whole text must be digits that fit 32 bits. "12" gives 12,
// while "12a", "-1", " 5", the empty text and "4294967296" all give no count, because from_chars
// takes neither a sign nor spaces for an unsigned number and the end must be reached.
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

/// The buttons wait for the update texts, which the support pages need, and show only for the live servers.
Routine WireButtons(Ref<LoginEffect> self) {
    // The routine can outlive the call that started it, so it holds its own Ref and not a bare
    // pointer. The handlers are assigned, not added, so a second run after a language change
    // replaces them and one click still acts once.
    if (self->sendBugBtn) {
        self->sendBugTex = self->sendBugBtn->GetEntity().GetComponent<Image>();
        // The handler tests its Ref again at the click, since the component may be gone by then.
        self->sendBugBtn->onClickFunc = [self] {
            if (self) {
                self->OnClickSendBug();
            }
        };
    }
    if (self->chatGMBtn) {
        self->chatGMBtn->onClickFunc = [self] {
            if (self) {
                self->OnClickChatGM();
            }
        };
    }
    while (!UpdateContentConfig::instance().IsLoadDone()) {
        co_await NextFrame();
        // The component may have been destroyed during the frame that was waited for; touching its
        // members without this test would reach a dead object.
        if (!self) {
            co_return;
        }
    }
    // Until this point the buttons keep whatever active state they had, as nothing earlier in the
    // routine changes it.
    const bool shown = PlatformConfig::instance().ServerType == 0;
    for (const Ref<NBButton>& button : {self->sendBugBtn, self->chatGMBtn}) {
        if (button) {
            button->GetEntity().SetActive(shown);
        }
    }
}

} // namespace

// Ties each field name to its member. sendBugTex and curLanguage are left out because the code
// fills them itself while it runs.
void LoginEffect::Describe(Fields& fields) {
    fields.Add("image", &LoginEffect::image);
    fields.Add("textureList", &LoginEffect::textureList);
    fields.Add("effect", &LoginEffect::effect);
    fields.Add("sendBugBtn", &LoginEffect::sendBugBtn);
    fields.Add("chatGMBtn", &LoginEffect::chatGMBtn);
    fields.Add("supportPage", &LoginEffect::supportPage);
    fields.Add("chatRedMsg", &LoginEffect::chatRedMsg);
    fields.Add("chatCountRed", &LoginEffect::chatCountRed);
    fields.Add("chatMsgNum", &LoginEffect::chatMsgNum);
}

void LoginEffect::OnStarted() {
    ResetImage();
    const Canvas* canvas = effect ? effect->GetComponentInParent<Canvas>(Inactive::Include) : nullptr;
    if (canvas) {
        // The renderers take over the sorting order of the canvas above them, inactive ones too,
        // so that the effect is right when it is switched on later. Without a canvas they keep
        // their own order.
        for (Renderer* renderer : effect->GetComponentsInChildren<Renderer>(Inactive::Include)) {
            renderer->sortingOrder = canvas->sortingOrder;
        }
    }
    if (chatRedMsg) {
        chatRedMsg->SetActive(false);
    }
    if (chatCountRed) {
        chatCountRed->GetEntity().SetActive(false);
    }
    // The listener object has to exist before the registration, which passes its address along
    // with the callback. The callback holds a bare this.
    m_listener = std::make_unique<Listener>();
    ModuleSignals::instance()
        .GetSignal(SignalModule, UnreadSignal)
        .AddListener({m_listener.get(), [this](const ValueList& values) { OnUnreadChat(values); }});
}

void LoginEffect::OnDisabled() {
    m_listener.reset();
}

void LoginEffect::OnFrame() {
    if (LanConfig::instance().CurLanguage() != curLanguage) {
        ResetImage();
    }
}

void LoginEffect::ResetImage() {
    const std::string& language = LanConfig::instance().CurLanguage();
    // An empty language must stop here: find("") succeeds at position 0 of any name, so the first
    // picture would be shown. The buttons stay unwired until a language is known.
    if (language.empty()) {
        return;
    }
    // Stored before the search, so a language without a picture does not make OnFrame start the
    // reset again on every frame.
    curLanguage = language;
    for (const std::shared_ptr<Texture>& picture : textureList) {
        // A name matches when it contains the code anywhere, and the first match ends the search.
        // The order of textureList therefore decides when several names contain the same code.
        if (picture && image && picture->Name().find(language) != std::string::npos) {
            image->SetTexture(picture);
            image->GetEntity().SetActive(true);
            break;
        }
    }
    CoroutineManager::StartCoroutine(WireButtons(this));
}

void LoginEffect::OnClickSendBug() {
    const std::string& address = PlatformConfig::instance().BugSendUrl;
    LoginPlatform::Get().OpenUrl(address.empty() ? supportPage : address);
}

void LoginEffect::OnClickChatGM() {
    LuaScriptManager& lua = LuaScriptManager::instance();
    // A click that comes before the scripts are ready is dropped, not kept for later.
    if (lua.IsInitDone) {
        lua.GuardedCall("UnLockBtnClickCommand.COnClickChatGM");
    }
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
        // A count of 0 hides the marker, and any other count shows it.
        chatRedMsg->SetActive(*count != 0);
    }
    if (chatCountRed) {
        chatCountRed->GetEntity().SetActive(false);
        chatCountRed->SetSizeDelta(*count < WideFrom ? NarrowBadge : WideBadge);
    }
}

} // namespace Nimbus
