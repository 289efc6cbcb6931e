-- A window whose button asks the game server for a battle, and which lists the results.
local BattleWindow = {}

local WindowId = 103
local HiddenSeries = 1
local RenderInterval = 33
-- The stand-in server puts the one who asks for a battle on the attacking side.
local PlayerCamp = 1
-- Lines, as many as the window has room for; the newest results stay.
local ShownLines = 8

local results = {}
local battles = 0
local list = nil
-- Why no battle can be asked for, while the game server is not there; one line, above the results.
local status = nil

local function Show()
    if not list then
        return
    end
    local lines = {}
    if status then
        lines[1] = status
    end
    for i = math.max(1, #results - ShownLines + #lines + 1), #results do
        lines[#lines + 1] = results[i]
    end
    list.text = table.concat(lines, "\n")
end

local function SetStatus(text)
    status = text
    if text then
        print("Battle window: " .. text)
    end
    Show()
end

local function OnResult(winCamp)
    battles = battles + 1
    local outcome = winCamp == PlayerCamp and "you won as camp %d" or "you lost to camp %d"
    results[#results + 1] = string.format("Battle %d: " .. outcome, battles, winCamp)
    if #results > ShownLines then
        table.remove(results, 1)
    end
    Show()
end

local function Connect()
    local host, port = string.match(GameInstance.mgrs.cfgPlatform.RemoteHost, "^(.+):(%d+)$")
    if not host then
        error("RemoteHost is not host:port: " .. GameInstance.mgrs.cfgPlatform.RemoteHost)
    end
    NetworkHelper.ConnectServer(NetworkHelper.GameSocket, host, tonumber(port), function()
        SetStatus(nil)
    end, function(code, text)
        SetStatus("Game server: " .. text)
    end)
end

local function OnClosed()
    SetStatus("The game server is gone")
end

local function Open(panel)
    NBWindowManager.instance:Open(panel:GetComponent("NBLuaWindow"))
    panel:FindChild("Frame/Version"):GetComponent("Text").text = Release.notes
    list = panel:FindChild("Frame/Results"):GetComponent("Text")
    panel:FindChild("Frame/Fight"):GetComponent("Button"):AddClickListener(function()
        if NetworkHelper.IsConnect(NetworkHelper.GameSocket) then
            GameClient.SendCreateBattle(HiddenSeries)
        else
            SetStatus("No game server; connecting")
            Connect()
        end
    end)
    Show()
end

local function OnStarted()
    FightManage.Instance:Init(RenderInterval)
    FightManage.Instance.FightSignal.fightResult:AddListener(OnResult)
    -- Made on first reading, which binds the game socket's handlers.
    local _ = GameClient.Instance
    NetworkHelper.RegistCloseHandle(NetworkHelper.GameSocket, OnClosed)
    Connect()
    UIManager.instance:CreateUI(WindowId, Open)
end

function BattleWindow.Init()
    GameInstance.signals.engine.started:AddListener(OnStarted)
end

return BattleWindow
