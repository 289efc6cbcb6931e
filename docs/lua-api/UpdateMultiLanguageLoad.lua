---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class UpdateMultiLanguageLoad
UpdateMultiLanguageLoad = {}

UpdateMultiLanguageLoad.LANGUAGE_DOWN_COMPLETE_SIGNAL = "DownLoadZlanguageComplete"
UpdateMultiLanguageLoad.LANGUAGE_DOWN_FAILE_SIGNAL = "DownLoadZlanguageFaile"
UpdateMultiLanguageLoad.LANGUAGE_DOWN_NAME_SIGNAL = "DownLoadZlanguageSignal"
UpdateMultiLanguageLoad.LANGUAGE_DOWN_PROGRES_SIGNAL = "DownLoadZlanguageProgres"
UpdateMultiLanguageLoad.LANGUAGE_DOWN_SUCCESS_SIGNAL = "DownLoadZlanguageSuccess"

function UpdateMultiLanguageLoad.Init() end

---@param arg1 string
---@return boolean
function UpdateMultiLanguageLoad.IsLan(arg1) end

---@param arg1 string
---@return boolean
function UpdateMultiLanguageLoad.IsLanXml(arg1) end

---@param arg1 string
---@param arg2? fun()
---@param arg3 boolean
function UpdateMultiLanguageLoad.StartLoadLan(arg1, arg2, arg3) end
