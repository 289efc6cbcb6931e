---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class PrivacyClauseManager: Component
---@field m_clauseAgree NBButton?
---@field m_clauseAgreeGo NBButton?
---@field m_clauseContent NBLinkLabel?
---@field m_clauseDisagree NBButton?
---@field m_clauseLine2 Entity?
---@field m_clauseTip Entity?
---@field m_privacyAgrScroll ScrollView?
---@field m_secondAgree NBButton?
---@field m_secondDisagree NBButton?
---@field m_secondTip Entity?
---@field m_userAgrScroll ScrollView?
---@field m_userAgreement Entity?
---@field m_userAgreementConform NBButton?
---@field strPrivacy string
---@field strUser string
PrivacyClauseManager = {}

---@param arg1? fun()
function PrivacyClauseManager:SetAgreeFunc(arg1) end
