-- A window whose button asks the game server for a battle, and which lists the results.
local BattleWindow = {}

local WindowId = 103
local HiddenSeries = 1
local RenderInterval = 33
local TrainerModel = 210000
local PortraitSide = 256

local results = {}
local list = nil

local function Show()
    if list then
        list.text = table.concat(results, "\n")
    end
end

local function OnResult(winCamp)
    results[#results + 1] = string.format("Battle %d: camp %d won", #results + 1, winCamp)
    Show()
end

local function Connect()
    local host, port = string.match(GameInstance.mgrs.cfgPlatform.RemoteHost, "^(.+):(%d+)$")
    if not host then
        error("RemoteHost is not host:port: " .. GameInstance.mgrs.cfgPlatform.RemoteHost)
    end
    NetworkHelper.ConnectServer(NetworkHelper.GameSocket, host, tonumber(port))
end

-- The trainer, fitted to the standard size, stands with his feet 0.7 below the middle of a view 1.6 high.
local function ShowTrainer(panel)
    local image = panel:FindChild("Portrait/Trainer"):GetComponent("RawImage")
    GameInstance.mgrs.modelRTTMgr:AddModelRTT(TrainerModel, image, false, EAnimName.Idle, PortraitSide, 0.8,
        Vector3(0, -0.7, 3), Vector3(0, 180, 0), Vector3(1, 1, 1))
end

local function Open(panel)
    NBWindowManager.instance:Open(panel:GetComponent("NBLuaWindow"))
    ShowTrainer(panel)
    panel:FindChild("Frame/Version"):GetComponent("Text").text = Release.notes
    list = panel:FindChild("Frame/Results"):GetComponent("Text")
    panel:FindChild("Frame/Fight"):GetComponent("Button"):AddClickListener(function()
        GameClient.SendCreateBattle(HiddenSeries)
    end)
    Show()
end

local function OnStarted()
    FightManage.Instance:Init(RenderInterval)
    FightManage.Instance.FightSignal.fightResult:AddListener(OnResult)
    -- Made on first reading, which binds the game socket's handlers.
    local _ = GameClient.Instance
    Connect()
    UIManager.instance:CreateUI(WindowId, Open)
end

function BattleWindow.Init()
    GameInstance.signals.engine.started:AddListener(OnStarted)
end

return BattleWindow
