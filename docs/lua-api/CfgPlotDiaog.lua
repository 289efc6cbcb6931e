---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class CfgPlotDiaog
---@field audio integer
---@field audioType integer
---@field audio_boy integer
---@field audio_girl integer
---@field bTimeScale integer
---@field charPerSecond number
---@field defaultCamera integer
---@field dialog string
---@field expression integer
---@field intervalTime number
---@field nGroup integer
---@field name string
---@field talk_object integer
---@field trigger_option integer
---@field trigger_type integer
---@field type integer
---@overload fun(): CfgPlotDiaog
CfgPlotDiaog = {}

CfgPlotDiaog._KEY_audio = "audio"
CfgPlotDiaog._KEY_audioType = "audioType"
CfgPlotDiaog._KEY_audio_boy = "audio_boy"
CfgPlotDiaog._KEY_audio_girl = "audio_girl"
CfgPlotDiaog._KEY_bTimeScale = "bTimeScale"
CfgPlotDiaog._KEY_charPerSecond = "charPerSecond"
CfgPlotDiaog._KEY_defaultCamera = "defaultCamera"
CfgPlotDiaog._KEY_dialog = "dialog"
CfgPlotDiaog._KEY_expression = "expression"
CfgPlotDiaog._KEY_intervalTime = "intervalTime"
CfgPlotDiaog._KEY_nGroup = "nGroup"
CfgPlotDiaog._KEY_name = "name"
CfgPlotDiaog._KEY_talk_object = "talk_object"
CfgPlotDiaog._KEY_trigger_option = "trigger_option"
CfgPlotDiaog._KEY_trigger_type = "trigger_type"
CfgPlotDiaog._KEY_type = "type"

---@return integer
function CfgPlotDiaog:GetKey1() end

---@return CfgPlotDiaog
function CfgPlotDiaog.New() end
