---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class FOWRevealer
FOWRevealer = {}

---@return FOWRevealer
function FOWRevealer.Get() end

---@return Vector3
function FOWRevealer:GetPosition() end

---@return number
function FOWRevealer:GetRadius() end

---@return boolean
function FOWRevealer:IsValid() end

function FOWRevealer:Release() end

---@param arg1 integer
function FOWRevealer:Update(arg1) end
