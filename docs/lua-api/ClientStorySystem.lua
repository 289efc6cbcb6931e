---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class ClientStorySystem
---@field ActiveStoryCount integer read-only
ClientStorySystem = {}

function ClientStorySystem:ClearStoryInstancePool() end

---@param arg1 integer
function ClientStorySystem:PreloadStoryInstance(arg1) end

function ClientStorySystem:Reset() end

---@param arg1 string
---@param arg2 any[]
function ClientStorySystem:SendMessage(arg1, arg2) end

---@param arg1 integer
function ClientStorySystem:StartStory(arg1) end

---@param arg1 integer
function ClientStorySystem:StopStory(arg1) end
