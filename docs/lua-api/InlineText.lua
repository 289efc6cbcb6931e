---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class InlineText: Text, Component
---@field Manager InlineManager? read-only
---@field emjAddSize number
---@field emjAddSpace integer
---@field preferredHeight number read-only
---@field preferredWidth number read-only
---@field safeMode boolean static
InlineText = {}

---@param arg1? fun(arg1: string)
function InlineText:AddHrefClickListener(arg1) end

---@param arg1? fun(arg1: string)
function InlineText:RemoveHrefClickListener(arg1) end

function InlineText:SetVerticesDirty() end
