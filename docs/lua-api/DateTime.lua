---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class DateTime
---@field Day integer read-only
---@field Hour integer read-only
---@field Minute integer read-only
---@field Month integer read-only
---@field Second integer read-only
---@field Year integer read-only
DateTime = {}

---@param arg1? string
---@return string
function DateTime:ToString(arg1) end

---@param arg1 DateTime
---@return boolean
function DateTime:__eq(arg1) end

---@param arg1 DateTime
---@return boolean
function DateTime:__le(arg1) end

---@param arg1 DateTime
---@return boolean
function DateTime:__lt(arg1) end
