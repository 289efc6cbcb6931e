#pragma once

#include "base/Port.h"
#include "platform/core/Component.h"
#include "ui/framework/windows/BaseWindow.h"

#include <functional>

namespace Nimbus {

class NBButton;
class NBLinkLabel;
class ScrollView;

/// Opens a link of the clause text outside the client. Unwired, links open nothing.
class AgreementLinks : public Port<AgreementLinks> {
public:
    virtual void OpenURL(const std::string& /*url*/) {}
};

/// The layout and button logic that the start-up form and the in-game window share.
template <class Base>
class PrivacyClauseForm : public Base {
public:
    /// 1 once the player has accepted; persistent across runs. Any value but 0 counts as accepted.
    static constexpr char AgreePreference[] = "IsAgreePrivacyClause";
    static constexpr char UserLink[] = "1";
    static constexpr char PrivacyLink[] = "2";

    static bool IsAgreed();

    Ref<Entity> m_clauseTip;
    Ref<Entity> m_clauseLine2;
    Ref<NBButton> m_clauseDisagree;
    Ref<NBButton> m_clauseAgree;
    Ref<NBButton> m_clauseAgreeGo;
    Ref<Entity> m_secondTip;
    Ref<NBButton> m_secondDisagree;
    Ref<NBButton> m_secondAgree;
    Ref<Entity> m_userAgreement;
    Ref<ScrollView> m_userAgrScroll;
    Ref<ScrollView> m_privacyAgrScroll;
    Ref<NBButton> m_userAgreementConform;
    std::string strUser;
    std::string strPrivacy;

protected:
    /// Connects the refusal and acceptance buttons.
    void ConnectButtons();
    void ConnectReaderClose();
    void ConnectLinks(NBLinkLabel& label);
    /// The first panel shown, the second hidden; the buttons by the preference.
    void ShowFirstPanel();
    /// Opens the reader on the agreement of that link, or the link outside the client.
    void OnLinkClick(const std::string& link);
    void CloseReader();
    virtual void Agree() = 0;
    /// Whether every link opens outside the client, the reader's too.
    virtual bool LinksLeave() const { return false; }

private:
    void Disagree();
    void FinalDisagree();
    void OpenReader(const Ref<ScrollView>& shown, const Ref<ScrollView>& hidden, bool user);
};

/// The start-up form, a component of the view template "PrivacyClauseView".
class PrivacyClauseManager final : public PrivacyClauseForm<Component> {
public:
    static constexpr char ViewTemplate[] = "PrivacyClauseView";

    static void Describe(Fields& fields);

    /// Run after acceptance.
    void SetAgreeFunc(std::function<void()> func) { _action = std::move(func); }

    Ref<NBLinkLabel> m_clauseContent;

protected:
    void OnStarted() override;
    void Agree() override;

private:
    std::function<void()> _action;
};

/// The in-game form, a window opened under `ePrivacyClauseUI`.
class PrivacyClauseUI final : public PrivacyClauseForm<BaseWindow> {
public:
    static constexpr char ContentPath[] = "ClauseTip/Scroll View/Viewport/Content2";
    static constexpr std::uint32_t ClauseTextId = 100260002;
    /// Where the first panel stands over the login window, and alone.
    static constexpr float OverLoginY = 87.5f;
    static constexpr float FirstPanelX = 2;

    static void Describe(Fields& fields);

    void OnShow() override;
    Ref<NBLinkLabel> m_clauseContent2;

protected:
    void onStart() override;
    void Agree() override;
    /// A template without the reader opens the agreements in the browser.
    bool LinksLeave() const override { return !m_userAgreement; }
};

/// Places the start-up gate over the start-up screen; `onAgree` runs once the player accepts. Without the template
/// or its component the player cannot accept, so it logs the cause and gives false.
bool ShowPrivacyClause(Entity* parent, std::function<void()> onAgree);

/// Lets templates hold both forms.
void RegisterPrivacyComponents();

} // namespace Nimbus
