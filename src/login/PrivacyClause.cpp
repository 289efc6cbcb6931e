/*
 * Runs the two forms that ask for agreement to the privacy terms, a start-up gate and an in-game
 * window, on one shared set of panel, link and button logic. Refusing on the first panel leads to
 * a second one, where another refusal quits the client, while accepting on either panel ends in
 * the form's own `Agree`. Both forms read and write the same stored preference, so acceptance in
 * one counts in the other. A tapped link opens the built-in reader, which a routine fills over
 * several frames, or leaves through `AgreementLinks`.
 */
#include "login/PrivacyClause.h"

#include "base/Text.h"
#include "config/AgreementConfig.h"
#include "config/ModuleSignals.h"
#include "config/QuitHelper.h"
#include "helpers/StringTable.h"
#include "login/WindowParts.h"
#include "platform/assets/BuiltIn.h"
#include "platform/assets/Template.h"
#include "platform/core/ComponentType.h"
#include "platform/core/Device.h"
#include "platform/core/EngineLog.h"
#include "platform/core/Entity.h"
#include "platform/core/Fields.h"
#include "platform/core/Preferences.h"
#include "platform/core/Wait.h"
#include "platform/widgets/LayoutRect.h"
#include "platform/widgets/controls/ScrollView.h"
#include "platform/widgets/text/Text.h"
#include "ui/framework/controls/NBButton.h"
#include "ui/framework/richtext/NBLinkLabel.h"
#include "ui/framework/windows/NBWindowManager.h"
#include "ui/framework/windows/UIManager.h"

namespace Nimbus {

namespace {

constexpr float ReaderTop = 1;
constexpr int VerticalAxis = 1;

/// A button may outlive its form, so the click checks that the form is still there.
template <class Control>
void Connect(const Ref<NBButton>& button, Control* form, void (Control::*handler)()) {
    if (button) {
        // Assigning replaces the handler set before, so connecting a button twice doesn't run it
        // twice. A pointer to the virtual `Agree` still reaches the override of the actual form.
        button->onClickFunc = [self = Ref<Control>(form), handler] {
            if (self) {
                ((*self).*handler)();
            }
        };
    }
}

/// Shows the lines "1" to "KeyEnd" of one agreement, one a frame; surplus lines stay hidden.
Routine FillReader(Ref<ScrollView> view, bool user) {
    // The view is taken by value, so the routine holds its own reference from frame to frame.
    if (!view || !view->content) {
        co_return;
    }
    Entity& content = view->content->GetEntity();
    // Loops over a copy of the child list, so a change to the list while a line is switched off
    // can't break the iteration.
    for (Entity* line : std::vector<Entity*>(content.Children())) {
        line->SetActive(false);
    }
    const AgreementConfig& config = AgreementConfig::instance();
    const int end = user ? config.UserKeyEnd : config.PrivacyKeyEnd;
    // Children count from 0 and keys from 1: with an end of 3, children 0, 1 and 2 get the keys
    // "1", "2" and "3".
    for (int i = 0; i < end; ++i) {
        // The form may go away while the routine waits for a frame, so the view is checked again
        // before `content` is used.
        if (!view || !view->content) {
            co_return;
        }
        if (content.Children().empty()) {
            EngineLog::Error("The agreement reader \"{0}\" has no line to copy", view->GetEntity().Name());
            co_return;
        }
        // Existing lines are used up before new ones are made: with 2 children and an end of 4,
        // two copies of child 0 are added.
        Entity* line = i < static_cast<int>(content.Children().size()) ? content.Children()[i] : nullptr;
        if (!line) {
            line = &content.Children()[0]->Copy(&content);
            Transform& pose = line->GetTransform();
            pose.SetLocalPosition({});
            pose.SetLocalEulerAngles({0, 0, 0});
            pose.SetLocalScale({1, 1, 1});
        }
        line->SetActive(true);
        Text* text = line->GetComponent<Text>();
        if (!text) {
            continue;
        }
        const std::string key = std::to_string(i + 1);
        std::string lineText = user ? config.GetUserAgreementContent(key) : config.GetPrivacyAgreementContent(key);
        // A line break may stand in the config text as a backslash and an "n", two characters that
        // become one real break here.
        text->SetText(ReplaceAll(std::move(lineText), "\\n", "\n"));
        co_await NextFrame();
    }
}

/// The panels and buttons that both forms take from their template.
template <class Form>
void DescribePanels(Fields& fields) {
    fields.Add("m_clauseTip", &Form::m_clauseTip);
    fields.Add("m_clauseLine2", &Form::m_clauseLine2);
    fields.Add("m_clauseDisagree", &Form::m_clauseDisagree);
    fields.Add("m_clauseAgree", &Form::m_clauseAgree);
    fields.Add("m_clauseAgreeGo", &Form::m_clauseAgreeGo);
    fields.Add("m_secondTip", &Form::m_secondTip);
    fields.Add("m_secondDisagree", &Form::m_secondDisagree);
    fields.Add("m_secondAgree", &Form::m_secondAgree);
}

// Saves at once, so the acceptance doesn't depend on a later save.
void RememberAgreement(const char* preference) {
    Preferences::SetInt(preference, 1);
    Preferences::Save();
    EngineLog::Info("The privacy terms are agreed");
}

} // namespace

template <class Base>
bool PrivacyClauseForm<Base>::IsAgreed() {
    return Preferences::GetInt(AgreePreference) != 0;
}

template <class Base>
void PrivacyClauseForm<Base>::ConnectButtons() {
    Connect(m_clauseDisagree, this, &PrivacyClauseForm::Disagree);
    Connect(m_secondDisagree, this, &PrivacyClauseForm::FinalDisagree);
    Connect(m_clauseAgree, this, &PrivacyClauseForm::Agree);
    Connect(m_clauseAgreeGo, this, &PrivacyClauseForm::Agree);
    Connect(m_secondAgree, this, &PrivacyClauseForm::Agree);
}

template <class Base>
void PrivacyClauseForm<Base>::ConnectReaderClose() {
    Connect(m_userAgreementConform, this, &PrivacyClauseForm::CloseReader);
}

// Handlers are added here, not assigned as for the buttons, so each form connects its label once,
// from its start method.
template <class Base>
void PrivacyClauseForm<Base>::ConnectLinks(NBLinkLabel& label) {
    label.onHrefClick.Add([self = Ref<PrivacyClauseForm>(this)](const std::string& link) {
        if (self) {
            self->OnLinkClick(link);
        }
    });
}

// Reads the preference on each call. Before acceptance the second line and the refuse and accept
// buttons show; afterwards `m_clauseAgreeGo` alone takes their place.
template <class Base>
void PrivacyClauseForm<Base>::ShowFirstPanel() {
    Show(m_clauseTip, true);
    Show(m_secondTip, false);
    const bool agreed = IsAgreed();
    Show(m_clauseLine2, !agreed);
    Show(m_clauseDisagree, !agreed);
    Show(m_clauseAgree, !agreed);
    Show(m_clauseAgreeGo, agreed);
}

template <class Base>
void PrivacyClauseForm<Base>::OnLinkClick(const std::string& link) {
    // On this route the port also receives the bare ids "1" and "2", not just addresses.
    if (LinksLeave()) {
        AgreementLinks::Get().OpenURL(link);
        return;
    }
    if (link == UserLink) {
        OpenReader(m_userAgrScroll, m_privacyAgrScroll, true);
        return;
    }
    if (link == PrivacyLink) {
        OpenReader(m_privacyAgrScroll, m_userAgrScroll, false);
        return;
    }
    // Any link other than the two ids goes outside, and the reader is hidden first so that it
    // doesn't stay over the clause.
    Show(m_userAgreement, false);
    AgreementLinks::Get().OpenURL(link);
}

// Both scroll views sit in the same reader, so showing one has to hide the other.
template <class Base>
void PrivacyClauseForm<Base>::OpenReader(const Ref<ScrollView>& shown, const Ref<ScrollView>& hidden, bool user) {
    Show(m_userAgreement, true);
    Show(hidden, false);
    Show(shown, true);
    if (shown) {
        shown->SetNormalizedPosition(VerticalAxis, ReaderTop);
    }
    // `StartRoutine` comes from the template parameter `Base`, so the call needs `this->` for the
    // name to be found.
    this->StartRoutine(FillReader(shown, user));
}

template <class Base>
void PrivacyClauseForm<Base>::CloseReader() {
    Show(m_userAgreement, false);
}

template <class Base>
void PrivacyClauseForm<Base>::Disagree() {
    Show(m_clauseTip, false);
    Show(m_secondTip, true);
}

template <class Base>
void PrivacyClauseForm<Base>::FinalDisagree() {
    QuitHelper::Quit();
}

// The member templates are defined in this source file, so a form on another base needs its own
// line here or it won't link.
template class PrivacyClauseForm<Component>;
template class PrivacyClauseForm<BaseWindow>;

void PrivacyClauseManager::Describe(Fields& fields) {
    DescribePanels<PrivacyClauseManager>(fields);
    fields.Add("m_clauseContent", &PrivacyClauseManager::m_clauseContent);
    fields.Add("m_userAgreement", &PrivacyClauseManager::m_userAgreement);
    fields.Add("m_userAgrScroll", &PrivacyClauseManager::m_userAgrScroll);
    fields.Add("m_privacyAgrScroll", &PrivacyClauseManager::m_privacyAgrScroll);
    fields.Add("m_userAgreementConform", &PrivacyClauseManager::m_userAgreementConform);
}

// The template supplies the parts through `Describe`, so the handlers can be connected directly.
// The reader is closed last and stays hidden until a link opens it.
void PrivacyClauseManager::OnStarted() {
    GetEntity().SetName(ViewTemplate);
    if (m_clauseContent) {
        ConnectLinks(*m_clauseContent);
    }
    ConnectButtons();
    ConnectReaderClose();
    ShowFirstPanel();
    CloseReader();
}

// The callback runs last, when the preference is already stored, so code it starts sees `IsAgreed`
// as true.
void PrivacyClauseManager::Agree() {
    GetEntity().SetActive(false);
    RememberAgreement(AgreePreference);
    if (_action) {
        _action();
    }
}

void PrivacyClauseUI::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    DescribePanels<PrivacyClauseUI>(fields);
}

// Unlike the start-up form, this one looks up the clause label and the reader by path, since
// `Describe` covers just the panels and buttons. The first panel is left to `OnShow`, which resets
// it at each opening.
void PrivacyClauseUI::onStart() {
    BaseWindow::onStart();
    name = "PrivacyClauseUI";
    ConnectButtons();
    const Entity& root = GetEntity();
    if (Entity* content = root.FindChild(ContentPath)) {
        m_clauseContent2 = content->GetComponent<NBLinkLabel>();
    }
    if (m_clauseContent2) {
        ConnectLinks(*m_clauseContent2);
        // The colour ends in alpha 00, so the added full stop is part of the text but can't be
        // seen.
        m_clauseContent2->SetText(StringHelper::ParseText("{" + std::to_string(ClauseTextId) + "}") +
                                  "<color=#FFFFFF00>.</color>");
    }
    Entity* reader = root.FindChild("UserAgreement");
    // Stored even when null: `LinksLeave` tests this field, and a null sends each link outside the
    // client.
    m_userAgreement = reader;
    if (!reader) {
        return;
    }
    for (const char* hidden : {"Title2", "Scroll View"}) {
        if (Entity* part = reader->FindChild(hidden)) {
            part->SetActive(false);
        }
    }
    // A missing part gives a null reference, for which `FillReader` ends at once.
    const auto scroll = [reader](std::string_view path) -> Ref<ScrollView> {
        Entity* part = reader->FindChild(path);
        return part ? part->GetComponent<ScrollView>() : nullptr;
    };
    m_userAgrScroll = scroll("UserAgr");
    m_privacyAgrScroll = scroll("PrivacyAgr");
    if (Entity* close = reader->FindChild("Agree")) {
        m_userAgreementConform = close->GetComponent<NBButton>();
    }
    ConnectReaderClose();
}

void PrivacyClauseUI::OnShow() {
    BaseWindow::OnShow();
    ShowFirstPanel();
    if (!m_clauseTip) {
        return;
    }
    // The login window may not be loaded, or loaded but closed; in both cases the panel stands at
    // height 0 instead of 87.5.
    const UIViewPtr& login = UIManager::instance().loginUI;
    BaseWindow* loginWindow = login ? login->LoadedWindow() : nullptr;
    const bool overLogin = loginWindow && NBWindowManager::instance().IsWindowOpened(loginWindow);
    m_clauseTip->GetTransform().SetLocalPosition({FirstPanelX, overLogin ? OverLoginY : 0, 0});
}

// The preference is stored before the signal goes out, so a listener that reads `IsAgreed` gets
// the new state. The window closes through its registered view where there is one, otherwise
// directly.
void PrivacyClauseUI::Agree() {
    if (const UIViewPtr& view = UIManager::instance().ePrivacyClauseUI) {
        NBWindowManager::instance().Close(*view);
    } else {
        NBWindowManager::instance().Close(this);
    }
    RememberAgreement(AgreePreference);
    ModuleSignals::instance().GetSignal("LoginSignal", "agreementChanged").Dispatch({Value(true)});
}

// On false `onAgree` is never run, so the caller must not wait for it.
bool ShowPrivacyClause(Entity* parent, std::function<void()> onAgree) {
    const std::shared_ptr<Template> view = BuiltIn::Load<Template>(PrivacyClauseManager::ViewTemplate);
    if (!view) {
        EngineLog::Error("The start-up has no view template \"{0}\"", PrivacyClauseManager::ViewTemplate);
        return false;
    }
    Entity& gate = view->Instantiate(parent);
    Transform& pose = gate.GetTransform();
    pose.SetLocalPosition({});
    pose.SetLocalScale({1, 1, 1});
    if (LayoutRect* area = gate.GetComponent<LayoutRect>()) {
        const ScreenInfo screen = Device::Screen();
        area->SetSizeDelta({static_cast<float>(screen.width), static_cast<float>(screen.height)});
    }
    // The search includes inactive entities, so a form that is switched off in the template is
    // found too.
    PrivacyClauseManager* form = gate.GetComponentInChildren<PrivacyClauseManager>(Inactive::Include);
    if (!form) {
        EngineLog::Error("The view template \"{0}\" holds no privacy clause", PrivacyClauseManager::ViewTemplate);
        // Without its form the gate would cover the screen with nothing to accept, so it is
        // removed again.
        gate.Destroy();
        return false;
    }
    // `Agree` reads the callback only at the click, so it can be set after the view is
    // instantiated.
    form->SetAgreeFunc(std::move(onAgree));
    return true;
}

void RegisterPrivacyComponents() {
    ComponentType::Register<PrivacyClauseManager>();
    ComponentType::Register<PrivacyClauseUI>();
}

} // namespace Nimbus
