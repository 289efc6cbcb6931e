---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBActor
---@overload fun(): NBActor
NBActor = {}

function NBActor:Init() end

---@return NBActor
function NBActor.New() end
