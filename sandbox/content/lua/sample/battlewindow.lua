-- A window whose buttons ask the game server for a battle, a hidden one after a message box, all behind the wait
-- window, and which lists the results, tells a hidden battle's outcome in a message box and counts down to the next
-- battle. It stands in the town alone, and folds away to a tab.
local BattleWindow = {}

local WindowId = 103
local HiddenSeries = 1
-- The hidden battle is fought in this many rounds (the stand-in server's first series), and counts as one.
local HiddenRounds = 3
-- Series that the player watches: a plain battle and a boss fight.
local ShownSeries = 2
local BossSeries = 3
-- The stand-in server puts the one who asks for a battle on the attacking side.
local PlayerCamp = 1
-- Lines, as many as the window has room for; the newest results stay.
local ShownLines = 5
-- The wait window closes itself after these seconds, and then the battle is asked for.
local WaitSeconds = 3
local CountDownSeconds = 5
local CountDownPeriod = 1000
local TrainerModel = 210000
-- The veil's order over its window's: the trainer's model in the window stands one above the window.
local GuideAboveWindow = 2
local PortraitSide = 256

local results = {}
local battles = 0
local window = nil
local list = nil
-- Why no battle can be asked for, while the game server is not there; one line, above the results.
local status = nil
local countDownsEnded = 0
local guide = nil
-- The rounds of the hidden battle under way, won and fought.
local rounds = nil
-- Where the window serves: in the town, while no battle is shown there, and not folded away.
local inTown = false
local battleShown = false
-- The dialogue takes the screen's middle and right, where the window's models stand.
local talking = false
local folded = false
-- A watched battle's outcome, told once its arena is cleared, so that the box does not cover the winners' cheer.
local watchedOutcome = nil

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

-- The town's story hears of each battle once its box is closed, so that its dialogue does not open over the box and
-- take the clicks meant for it. The count lasts across scene switches, which restart the stories.
local function TellTheStory()
    RenderClientStorySystem.Instance:SendMessage("OnBattleEnd", {battles})
end

local function TellOutcome(won, line)
    local title = won and "胜利 Victory" or "失败 Defeat"
    local told = false
    local function Closed()
        if not told then
            told = true
            TellTheStory()
        end
    end
    local message = MessageViewData.New(title, line, true, false, true, Closed, Closed)
    message.DefautWidth = 520
    message.DefautHeight = 160
    NBWindowManager.instance:Open(UIManager.instance.messageView, message)
end

local function AddResult(line)
    battles = battles + 1
    results[#results + 1] = string.format("%d. %s", battles, line)
    if #results > ShownLines then
        table.remove(results, 1)
    end
    Show()
end

local function OnResult(winCamp)
    local won = winCamp == PlayerCamp
    -- A watched battle ends before the player's eyes, its winners cheering; its box follows once they are done.
    if not rounds then
        local line = won and "你赢了 You won" or "你输了 You lost"
        AddResult(line)
        watchedOutcome = {won = won, line = line}
        return
    end
    rounds.fought = rounds.fought + 1
    rounds.won = rounds.won + (won and 1 or 0)
    if rounds.fought < HiddenRounds then
        return
    end
    local wonAll = rounds.won * 2 > rounds.fought
    local line = string.format("%s %d : %d", wonAll and "你赢了 You won" or "你输了 You lost", rounds.won,
        rounds.fought - rounds.won)
    rounds = nil
    AddResult(line)
    TellOutcome(wonAll, line)
end

local function Connect()
    local host, port = string.match(GameInstance.mgrs.cfgPlatform.RemoteHost, "^(.+):(%d+)$")
    if not host then
        error("RemoteHost is not host:port: " .. GameInstance.mgrs.cfgPlatform.RemoteHost)
    end
    NetworkHelper.ConnectServer(NetworkHelper.GameSocket, host, tonumber(port), function()
        SetStatus(nil)
    end, function(code, text)
        SetStatus("连接失败 " .. text)
    end)
end

-- A lost game server ends the game: the player is told, and the login follows, from which the game is entered
-- again. The login window is given the login data, as at the start, so that it holds the chosen server and the stored
-- account at once, not only once the server list that it asks for has come.
local function OnClosed()
    SetStatus("服务器已断开 Server gone")
    local message = MessageViewData.New("连接断开 Connection lost", "与游戏服务器的连接已断开。 The game server is gone.",
        false, true, nil, function()
            BattleWindow.SetShown(false)
            NBWindowManager.instance:Open(UIManager.instance.loginUI, GameInstance.model.login.loginData)
        end)
    message.DefautWidth = 520
    message.DefautHeight = 160
    NBWindowManager.instance:Open(UIManager.instance.messageView, message)
end

local function AskForBattle(series)
    if not NetworkHelper.IsConnect(NetworkHelper.GameSocket) then
        SetStatus("正在连接服务器 Connecting")
        Connect()
        return
    end
    rounds = series == HiddenSeries and {fought = 0, won = 0} or nil
    local wait = WaitWinData("正在准备战斗… Preparing the battle…", WaitSeconds, false)
    NBWindowManager.instance:Open(UIManager.instance.waitWin, wait)
    Routine.Start(DelayToInvoke.DelayToInvokeDo(function()
        GameClient.SendCreateBattle(series)
    end, WaitSeconds))
end

local function ConfirmBattle()
    local message = MessageViewData.New("战斗 Battle", "要开始一场战斗吗？ Start a battle?", true, true, nil, function()
        AskForBattle(HiddenSeries)
    end)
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
        ended.text = string.format("计时结束 Timers ended: %d", countDownsEnded)
    end, true, "battle")
end

-- The trainer, fitted to the standard size, stands with his feet 0.7 below the middle of a view 1.6 high.
local function ShowTrainer(panel)
    local image = panel:FindChild("Portrait/Trainer"):GetComponent("RawImage")
    GameInstance.mgrs.modelRTTMgr:AddModelRTT(TrainerModel, image, false, EAnimName.Idle, PortraitSide, 0.8,
        Vector3(0, -0.7, 3), Vector3(0, 180, 0), Vector3(1, 1, 1))
    local stage = panel:FindChild("Stage/Avatar"):GetComponent("NBUIAvatarContainer")
    stage:Init(NBEngine.resMgr)
    stage:UpdateAvatar(TrainerModel, 0, 0, 0, 0, 0, 0)
end

-- On a screen held upright there is no room beside the window for both models: the gate's name, at the top, would
-- run under them. There the portrait stands below the stage, at the right edge.
local ModelGap = 12

local function FitTheModels(panel)
    if NBUIGlobals.app.uiCamera.Aspect >= 1 then
        return
    end
    local stage = panel:FindChild("Stage"):GetComponent("LayoutRect")
    local portrait = panel:FindChild("Portrait"):GetComponent("LayoutRect")
    local place = stage.AnchoredPosition3D
    portrait.AnchoredPosition3D = Vector3(place.x, place.y - stage.LocalRect.height - ModelGap, 0)
end

local function Place()
    if not window then
        return
    end
    window:SetActive(inTown and not battleShown and not talking)
    for _, path in ipairs({"Frame", "Portrait", "Stage"}) do
        window:FindChild(path):SetActive(not folded)
    end
    window:FindChild("Tab"):SetActive(folded)
    if folded then
        guide:SetActive(false)
    end
end

local function Fold(fold)
    folded = fold
    Place()
end

-- The tutorial has done its work once a battle button was pressed: it does not come later to point at Fight again.
local function EndTheGuide()
    Town.OnWalk = nil
    guide:SetActive(false)
end

local function Open(panel)
    window = panel
    NBWindowManager.instance:Open(panel:GetComponent("NBLuaWindow"))
    ShowTrainer(panel)
    FitTheModels(panel)
    panel:FindChild("Frame/Version"):GetComponent("Text").text = Release.notes
    list = panel:FindChild("Frame/Results"):GetComponent("Text")
    guide = panel:FindChild("Guide")
    panel:FindChild("Frame/Fight"):GetComponent("Button"):AddClickListener(function()
        EndTheGuide()
        ConfirmBattle()
    end)
    for path, series in pairs({["Frame/Watch"] = ShownSeries, ["Frame/Boss"] = BossSeries}) do
        panel:FindChild(path):GetComponent("Button"):AddClickListener(function()
            EndTheGuide()
            AskForBattle(series)
        end)
    end
    panel:FindChild("Frame/Timer"):GetComponent("Button"):AddClickListener(function()
        StartCountDown(panel)
    end)
    panel:FindChild("Frame/Close"):GetComponent("Button"):AddClickListener(function()
        Fold(true)
    end)
    panel:FindChild("Tab"):GetComponent("Button"):AddClickListener(function()
        Fold(false)
    end)
    Show()
    Place()
end

-- The window steps aside while the dialogue window is open. The story's end of a dialogue comes too soon for that:
-- a choice closes the window and opens it again on the chosen group's lines.
local function FollowTheDialogue()
    local open = NBWindowManager.instance:IsWindowOpened(UIManager.instance.dialogView)
    if open ~= talking then
        talking = open
        Place()
    end
end

local function OnStarted()
    FightManage.Instance.FightSignal.fightResult:AddListener(OnResult)
    CommonUISignal.Instance.OnWindowOpen:AddListener(FollowTheDialogue)
    CommonUISignal.Instance.OnWindowClose:AddListener(FollowTheDialogue)
    -- Made on first reading, which binds the game socket's handlers.
    local _ = GameClient.Instance
    -- The login connects the game socket; the window connects it again only once it is lost.
    NetworkHelper.RegistCloseHandle(NetworkHelper.GameSocket, OnClosed)
end

-- The window opens in the first scene that the game server puts the trainer in; a switch unloads what came before.
local windowAsked = false

local function OnSwitchComplete()
    if not windowAsked then
        windowAsked = true
        UIManager.instance:CreateUI(WindowId, Open)
    end
end

-- Once the trainer has walked a while, the tutorial points at the button.
local function ShowGuide()
    Town.OnWalk = nil
    if guide and not folded and inTown then
        local order = window:GetComponent("Canvas").sortingOrder
        guide:GetComponent("Canvas").sortingOrder = order + GuideAboveWindow
        guide:SetActive(true)
    end
end

-- Whether a shown part of the window covers a box of this half size around this screen point, so that a name plate
-- there would pass under it.
function BattleWindow.Covers(point, halfWidth, halfHeight)
    if not window or not window.IsActive then
        return false
    end
    local camera = NBUIGlobals.app.uiCamera
    for _, path in ipairs({"Frame", "Portrait", "Stage", "Tab"}) do
        local part = window:FindChild(path)
        local rect = part.IsActive and part:GetComponent("LayoutRect")
        local here = rect and rect:ScreenToLocal(point, camera)
        local area = rect and rect.LocalRect
        if here and here.x > area.x - halfWidth and here.x < area.x + area.width + halfWidth and
            here.y > area.y - halfHeight and here.y < area.y + area.height + halfHeight then
            return true
        end
    end
    return false
end

-- The window stands aside while a battle is shown, whose arena it would cover.
function BattleWindow.SetShown(shown)
    battleShown = not shown
    Place()
    if shown and watchedOutcome then
        TellOutcome(watchedOutcome.won, watchedOutcome.line)
        watchedOutcome = nil
    end
end

-- Its buttons ask for battles in the town's square: elsewhere it is not shown.
function BattleWindow.SetInTown(town)
    inTown = town
    Place()
end

function BattleWindow.Init()
    GameInstance.signals.engine.started:AddListener(OnStarted)
    GameInstance.signals.scene.switchComplete:AddListener(OnSwitchComplete)
    Town.OnWalk = ShowGuide
end

return BattleWindow
