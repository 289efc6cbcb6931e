---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBMainPlayer: NBPlayer
---@field AccountID integer
---@field CreateTime integer
---@field GameMoney integer|string
---@field IsAutoFindRold boolean
---@field RealMoney integer|string
---@field ServerID integer
---@overload fun(arg1: SceneCharacter): NBMainPlayer
NBMainPlayer = {}

---@param arg1 SceneCharacter
---@return NBMainPlayer
function NBMainPlayer.New(arg1) end

function NBMainPlayer:SetCharaterCtrl2BoxCtrl() end
