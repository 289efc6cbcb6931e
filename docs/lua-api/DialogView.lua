---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class DialogView: BaseWindow, Component
---@field IsClick boolean
---@field IsSkip boolean
---@field IsStartDialog boolean
---@field IsWriteFinished boolean read-only
---@field isOption boolean
---@field optionId integer
---@field writerNumPerSecond number write-only
---@field writerText string write-only
DialogView = {}

function DialogView:ClearWriterLabel() end

function DialogView:Init() end

function DialogView:OverWriter() end

---@param arg1 NBAvatar
function DialogView:PlayExpression(arg1) end

function DialogView:Reset() end

---@param arg1 boolean
function DialogView:SetBottomNodeActive(arg1) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
function DialogView:SetBottomNodePos(arg1, arg2, arg3) end

---@param arg1 string
function DialogView:SetName(arg1) end

---@param arg1 integer
function DialogView:SetOptionValue(arg1) end

---@param arg1 integer
function DialogView:SetWriterBg(arg1) end

---@param arg1 number
function DialogView:SetWriterLabelOffsetX(arg1) end

---@param arg1 number
---@param arg2 number
function DialogView:SetWriterLabelSize(arg1, arg2) end
