-- The sample game's entry, which the client requires at boot. It loads the sample's modules on the loader thread and
-- sets them up on the main thread.
LuaMain = {}

-- What the client asks of the game's scripts: the sample is no official package.
GameUtility = {}
MessageViewManager = {}

function GameUtility.JudgeOfficialPackage()
    return false
end

local loaded = false
local initialised = false
local failure = nil

-- Notes the failure for IsHaveError, and lets it reach the client, which stops the boot with it.
local function Guarded(step)
    local ok, message = pcall(step)
    if not ok then
        failure = tostring(message)
        error(failure, 0)
    end
end

function LuaMain.LoadFiles()
    Guarded(function()
        Release = require "sample.release"
        Town = require "sample.town"
        require "sample.scenes"
        require "sample.risk"
        BattleWindow = require "sample.battlewindow"
        require "sample.lens"
        require "sample.fightstart"
        require "sample.devtools"
        require "sample.fighthud"
        Login = require "sample.login"
    end)
    loaded = true
end

function LuaMain.IsLoadEnd()
    return loaded
end

function LuaMain.Init()
    Guarded(function()
        RiskScene.Init()
        BattleWindow.Init()
        FightStartCommand.Init()
        FightHud.Init()
        Login.Init()
    end)
    initialised = true
end

function LuaMain.IsInitEnd()
    return initialised
end

function LuaMain.DontNetLuaLoadEnd()
end

function LuaMain.IsHaveError()
    return failure ~= nil
end

function LuaMain.GetError()
    return failure or ""
end
