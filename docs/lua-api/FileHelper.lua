---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class FileHelper
FileHelper = {}

---@param arg1 string
function FileHelper.CreateDirectory(arg1) end

---@param arg1 integer
---@param arg2 integer
---@return Texture
function FileHelper.CreateTexture2d(arg1, arg2) end

---@param arg1 string
function FileHelper.DeleteFile(arg1) end

---@param arg1 string
---@return boolean
function FileHelper.FileExists(arg1) end

---@param arg1 string
---@return integer|string
function FileHelper.GetFileSize(arg1) end

---@param arg1 string
---@param arg2 string
function FileHelper.MoveFile(arg1, arg2) end

---@param arg1 string
---@return string
function FileHelper.ReadAllBytes(arg1) end

---@param arg1 string
---@param arg2 string
function FileHelper.WriteAllBytes(arg1, arg2) end
