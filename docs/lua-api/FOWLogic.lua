---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class FOWLogic
---@field instance FOWLogic static, read-only
FOWLogic = {}

---@param arg1? FOWRender
---@param arg2 boolean
function FOWLogic:ActivateRender(arg1, arg2) end

---@param arg1? any
function FOWLogic:AddCharactor(arg1) end

---@param arg1 Vector3
---@param arg2 number
---@param arg3 integer
---@return FOWTempRevealer
function FOWLogic:AddTempRevealer(arg1, arg2, arg3) end

function FOWLogic:ClearCache() end

---@param arg1? Transform
---@return FOWRender?
function FOWLogic:CreateRender(arg1) end

function FOWLogic:Dispose() end

function FOWLogic:Hide() end

---@param arg1 number
---@param arg2 number
---@param arg3 number
function FOWLogic:Init(arg1, arg2, arg3) end

---@param arg1 Vector3
---@return boolean
function FOWLogic:IsExplored(arg1) end

---@param arg1 FOWTempRevealer
function FOWLogic:RemoveTempRevealer(arg1) end

function FOWLogic:Show() end

---@param arg1 integer
function FOWLogic:Update(arg1) end
