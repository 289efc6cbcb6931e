---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class MemoryHelper
MemoryHelper = {}

function MemoryHelper.ClearCache() end

function MemoryHelper.ClearMemory() end

---@return Routine|function
function MemoryHelper.ClearMemoryIE() end

function MemoryHelper.ClearPrivateContent() end

function MemoryHelper.GC() end
