---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBButton: Button, Component
---@field IsAudioEnable boolean
---@field IsClose boolean
---@field Text NBText?
---@field _btnBg Image?
---@field onClickFunc fun()
---@field onClickFuncParam fun(arg1: any)
---@field onGuideClickFunc fun()
NBButton = {}

function NBButton:OnPointerDown() end

function NBButton:OnPointerUp() end

---@param arg1 boolean
function NBButton:SetEnable(arg1) end

---@param arg1? fun(arg1: any)
---@param arg2? any
function NBButton:SetParamCallFunc(arg1, arg2) end

function NBButton:selfOnClick() end
