-- A window whose button asks the game server for a battle, and which lists the results.
local BattleWindow = {}

local WindowId = 103
local HiddenSeries = 1
local RenderInterval = 33

local results = {}
local list = nil
local guide = nil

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

local function Open(panel)
    NBWindowManager.instance:Open(panel:GetComponent("NBLuaWindow"))
    panel:FindChild("Frame/Version"):GetComponent("Text").text = Release.notes
    list = panel:FindChild("Frame/Results"):GetComponent("Text")
    guide = panel:FindChild("Guide")
    panel:FindChild("Frame/Fight"):GetComponent("Button"):AddClickListener(function()
        guide:SetActive(false)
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

-- Once the trainer has walked a while, the tutorial points at the button.
local function ShowGuide()
    Town.OnWalk = nil
    if guide then
        guide:SetActive(true)
    end
end

function BattleWindow.Init()
    GameInstance.signals.engine.started:AddListener(OnStarted)
    Town.OnWalk = ShowGuide
end

return BattleWindow
