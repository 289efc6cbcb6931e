---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Text: Graphic, Component
---@field PreferredHeight number read-only
---@field PreferredWidth number read-only
Text = {}

---@param arg1 Vector2
---@return string?
function Text:LinkAt(arg1) end
