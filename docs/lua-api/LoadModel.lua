---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class LoadModel
---@field CurLoadOrder integer
---@field LoadInitFile1Done boolean
---@field LoadInitFile2Done boolean
---@field fontName string
LoadModel = {}

---@param arg1 string
---@return string
function LoadModel.GetLanguageUrl(arg1) end

---@return number
function LoadModel.GetLoadingProgress1() end

---@return string
function LoadModel.GetShareResPath() end
