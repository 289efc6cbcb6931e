---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class FOWRender: Component
---@field exploredColor Color
---@field mMat Material
---@field unexploredColor Color
FOWRender = {}

---@param arg1 boolean
function FOWRender:Activate(arg1) end

---@return boolean
function FOWRender:IsActive() end
