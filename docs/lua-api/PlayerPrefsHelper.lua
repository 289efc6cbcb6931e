---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class PlayerPrefsHelper
PlayerPrefsHelper = {}

---@param arg1 string
function PlayerPrefsHelper.DeleteKey(arg1) end

---@param arg1 string
---@param arg2? number
---@return number
function PlayerPrefsHelper.GetFloat(arg1, arg2) end

---@param arg1 string
---@param arg2? integer
---@return integer
function PlayerPrefsHelper.GetInt(arg1, arg2) end

---@param arg1 string
---@return string
function PlayerPrefsHelper.GetString(arg1) end

---@param arg1 string
---@return boolean
function PlayerPrefsHelper.HasKey(arg1) end

---@return boolean
function PlayerPrefsHelper.Save() end

---@param arg1 string
---@param arg2 number
function PlayerPrefsHelper.SetFloat(arg1, arg2) end

---@param arg1 string
---@param arg2 integer
function PlayerPrefsHelper.SetInt(arg1, arg2) end

---@param arg1 string
---@param arg2 string
function PlayerPrefsHelper.SetString(arg1, arg2) end
