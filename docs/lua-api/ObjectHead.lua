---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class ObjectHead: Component
ObjectHead = {}

function ObjectHead:Destory() end

---@param arg1 boolean
function ObjectHead:SetVisible(arg1) end
