---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Preferences
Preferences = {}

---@param arg1 string
---@param arg2? number
---@return number
function Preferences.GetFloat(arg1, arg2) end

---@param arg1 string
---@param arg2? integer
---@return integer
function Preferences.GetInt(arg1, arg2) end

---@param arg1 string
---@param arg2? string
---@return string
function Preferences.GetText(arg1, arg2) end

---@param arg1 string
---@return boolean
function Preferences.Has(arg1) end

---@param arg1 string
function Preferences.Remove(arg1) end

---@return boolean
function Preferences.Save() end

---@param arg1 string
---@param arg2 number
function Preferences.SetFloat(arg1, arg2) end

---@param arg1 string
---@param arg2 integer
function Preferences.SetInt(arg1, arg2) end

---@param arg1 string
---@param arg2 string
function Preferences.SetText(arg1, arg2) end
