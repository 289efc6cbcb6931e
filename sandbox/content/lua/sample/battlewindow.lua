-- A window whose button asks the game server for a battle, after a message box and behind the wait window, and
-- which lists the results, raises a flow message for each and counts down to the next battle.
local BattleWindow = {}

local WindowId = 103
local HiddenSeries = 1
local RenderInterval = 33
-- The wait window closes itself after these seconds, and then the battle is asked for.
local WaitSeconds = 3
local CountDownSeconds = 5
local CountDownPeriod = 1000

local results = {}
local list = nil
local countDownsEnded = 0

local function Show()
    if list then
        list.text = table.concat(results, "\n")
    end
end

local function OnResult(winCamp)
    results[#results + 1] = string.format("Battle %d: camp %d won", #results + 1, winCamp)
    Show()
    MessageManager.instance:FlowMessage(string.format("战斗结束 Battle over: camp %d won", winCamp))
end

local function Connect()
    local host, port = string.match(GameInstance.mgrs.cfgPlatform.RemoteHost, "^(.+):(%d+)$")
    if not host then
        error("RemoteHost is not host:port: " .. GameInstance.mgrs.cfgPlatform.RemoteHost)
    end
    NetworkHelper.ConnectServer(NetworkHelper.GameSocket, host, tonumber(port))
end

local function AskForBattle()
    local wait = WaitWinData("正在准备战斗… Preparing the battle…", WaitSeconds, false)
    NBWindowManager.instance:Open(UIManager.instance.waitWin, wait)
    Routine.Start(DelayToInvoke.DelayToInvokeDo(function()
        GameClient.SendCreateBattle(HiddenSeries)
    end, WaitSeconds))
end

local function ConfirmBattle()
    local message = MessageViewData.New("战斗 Battle", "要开始一场战斗吗？ Start a battle?", true, true, nil, AskForBattle)
    message.DefautWidth = 520
    message.DefautHeight = 160
    NBWindowManager.instance:Open(UIManager.instance.messageView, message)
end

local function StartCountDown(panel)
    local countDown = panel:FindChild("Frame/CountDown"):GetComponent("NBDownTime")
    local ended = panel:FindChild("Frame/CountDownEnded"):GetComponent("Text")
    countDown.m_CountTime = CountDownSeconds
    countDown:InitDownTime(CountDownPeriod, -1, nil, function()
        countDownsEnded = countDownsEnded + 1
        ended.text = string.format("Count-downs ended: %d", countDownsEnded)
    end, true, "battle")
end

local function Open(panel)
    NBWindowManager.instance:Open(panel:GetComponent("NBLuaWindow"))
    panel:FindChild("Frame/Version"):GetComponent("Text").text = Release.notes
    list = panel:FindChild("Frame/Results"):GetComponent("Text")
    panel:FindChild("Frame/Fight"):GetComponent("Button"):AddClickListener(ConfirmBattle)
    panel:FindChild("Frame/Timer"):GetComponent("Button"):AddClickListener(function()
        StartCountDown(panel)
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
