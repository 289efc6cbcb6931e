---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBToggledComponents: Component
NBToggledComponents = {}

---@param arg1 boolean
function NBToggledComponents:Toggle(arg1) end
