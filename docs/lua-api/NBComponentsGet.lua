---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBComponentsGet: Component
NBComponentsGet = {}

---@param arg1 integer
---@return NBComponentsGet?
function NBComponentsGet:GetNBComponentsGetByIndex(arg1) end

---@param arg1 integer
---@return Transform?
function NBComponentsGet:GetTransformByIndex(arg1) end

---@param arg1 integer
---@return NBButton?
function NBComponentsGet:GetUIButtonByIndex(arg1) end

---@param arg1 integer
---@return NBText?
function NBComponentsGet:GetUILabelByIndex(arg1) end

---@param arg1 integer
---@return NBImage?
function NBComponentsGet:GetUISpriteByIndex(arg1) end
