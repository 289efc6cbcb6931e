---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class GameClient
---@field Instance GameClient static, read-only
GameClient = {}

---@param arg1 integer
---@param arg2 integer
function GameClient.EnterScene(arg1, arg2) end

---@param arg1 FightManage
---@param arg2 integer
---@param arg3 integer
---@overload fun(arg1: integer)
function GameClient.SendBattleEnd(arg1, arg2, arg3) end

---@param arg1 integer
function GameClient.SendCreateBattle(arg1) end

---@param arg1 integer
function GameClient.SendEnterHideOther(arg1) end

---@param arg1 integer
function GameClient.SendEnterIns(arg1) end

---@param arg1 integer
function GameClient.SendEnterScene(arg1) end

function GameClient.SendEnterTransComplete() end

---@param arg1 integer
---@param arg2 integer
function GameClient.SendEnterTransPoint(arg1, arg2) end

function GameClient.SendEnterZhuChengScene() end

function GameClient.SendReqItem() end

function GameClient.SendReqMagic() end

function GameClient.SendReqOther() end

function GameClient.SendReqRole() end

---@param arg1 integer
function GameClient.SendTeamEnterFight(arg1) end

function GameClient.SendToBattle() end

function GameClient:init() end
