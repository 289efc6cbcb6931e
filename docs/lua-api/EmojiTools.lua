---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class EmojiTools
---@field enginememorysize integer|string static, read-only
---@field units string[] static, read-only
EmojiTools = {}

---@param arg1 integer|string
function EmojiTools.AddEngineMemory(arg1) end

---@param arg1 string
function EmojiTools.BeginSample(arg1) end

---@return string
function EmojiTools.DumpDebugInfo() end

function EmojiTools.EndDumpGUI() end

function EmojiTools.EndSample() end

---@param arg1 integer|string
function EmojiTools.RemoveEngineMemory(arg1) end

function EmojiTools.StartDumpGUI() end
