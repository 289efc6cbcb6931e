---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBText: Text, Component
---@field OriginalText string read-only
---@field id integer read-only
NBText = {}

---@param arg1? fun(arg1: string): string
function NBText.ReigsterTextParsr(arg1) end

function NBText:autoLayout() end
