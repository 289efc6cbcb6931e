---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class UIManager
---@field accountManagerUI UIView
---@field dialogView UIView
---@field dialogView2 UIView
---@field dialogView3 UIView
---@field eMWAccCenter UIView
---@field eMWAccountEnter UIView
---@field eMWBind UIView
---@field eMWChangeACC UIView
---@field eMWLogin UIView
---@field eMWLoginType UIView
---@field eMWRegister UIView
---@field eMWWelcomeUI UIView
---@field ePrivacyClauseUI UIView
---@field emptyUI UIView
---@field fightCenterView UIView
---@field fightFlowTextView UIView
---@field instance UIManager static, read-only
---@field loadingS UIView
---@field loadingUI UIView
---@field loginUI UIView
---@field mIsLock boolean read-only
---@field messageView UIView
---@field serverListUI UIView
---@field waitWin UIView
UIManager = {}

---@param arg1 integer
---@return Entity?
---@overload fun(self: UIManager, arg1: integer, arg2?: fun(arg1: Entity?)): RoutineHandle
function UIManager:CreateUI(arg1) end

---@param arg1 integer
function UIManager:DestoryUI(arg1) end

---@param arg1 integer
---@return DisplayObject[]
function UIManager:GetAllUIByResID(arg1) end

---@param arg1? Entity
---@return integer
function UIManager:GetResIDByObject(arg1) end

---@param arg1 integer
---@return DisplayObject?
function UIManager:GetUIByResID(arg1) end

function UIManager:Init() end

---@return Routine|function
function UIManager:InitLoginUI() end

---@param arg1 string
---@return integer|string
function UIManager:LockUI(arg1) end

function UIManager:UnLockUI() end
