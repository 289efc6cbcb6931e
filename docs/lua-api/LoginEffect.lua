---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class LoginEffect: Component
---@field chatCountRed LayoutRect?
---@field chatGMBtn NBButton?
---@field chatMsgNum NBText?
---@field chatRedMsg Entity?
---@field curLanguage string
---@field effect Entity?
---@field image RawImage?
---@field sendBugBtn NBButton?
---@field sendBugTex Image?
LoginEffect = {}

---@param arg1 any[]
function LoginEffect:OnUnreadChat(arg1) end

function LoginEffect:ResetImage() end
