#include "bindings/login/LoginBindings.h"

#include "login/PrivacyClause.h"
#include "lua/Binder.h"
#include "platform/widgets/controls/ScrollView.h"
#include "ui/framework/controls/NBButton.h"
#include "ui/framework/richtext/NBLinkLabel.h"

namespace Nimbus {

namespace {

/// The parts that both forms share.
template <class Form, class Bound>
Bound& SharedParts(Bound& bound) {
    bound.Field("m_clauseTip", &Form::m_clauseTip)
        .Field("m_clauseLine2", &Form::m_clauseLine2)
        .Field("m_clauseDisagree", &Form::m_clauseDisagree)
        .Field("m_clauseAgree", &Form::m_clauseAgree)
        .Field("m_clauseAgreeGo", &Form::m_clauseAgreeGo)
        .Field("m_secondTip", &Form::m_secondTip)
        .Field("m_secondDisagree", &Form::m_secondDisagree)
        .Field("m_secondAgree", &Form::m_secondAgree)
        .Field("m_userAgreement", &Form::m_userAgreement)
        .Field("m_userAgrScroll", &Form::m_userAgrScroll)
        .Field("m_privacyAgrScroll", &Form::m_privacyAgrScroll)
        .Field("m_userAgreementConform", &Form::m_userAgreementConform)
        .Field("strUser", &Form::strUser)
        .Field("strPrivacy", &Form::strPrivacy);
    return bound;
}

} // namespace

void BindLogin(Lua::Binder& lua) {
    auto gate = lua.Class<PrivacyClauseManager, Component>("PrivacyClauseManager");
    SharedParts<PrivacyClauseManager>(gate)
        .Field("m_clauseContent", &PrivacyClauseManager::m_clauseContent)
        .Method("SetAgreeFunc", &PrivacyClauseManager::SetAgreeFunc);
    auto window = lua.Class<PrivacyClauseUI, BaseWindow>("PrivacyClauseUI");
    SharedParts<PrivacyClauseUI>(window).Field("m_clauseContent2", &PrivacyClauseUI::m_clauseContent2);
}

} // namespace Nimbus
