---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBTypewriterEffect: Component
---@field onFinishCallBack fun()
NBTypewriterEffect = {}

function NBTypewriterEffect:Finish() end

---@param arg1? string
function NBTypewriterEffect:SetTypewriter(arg1) end
