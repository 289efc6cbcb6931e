-- The sample's shown battles: a battle whose set-up has come is started in the fight world, a boss speaks before
-- its fight goes on, and a battle that has been dealt with is reset for the next one.
FightStartCommand = {}
RiskGuideQueue = {}
FightTestManager = {}

-- The boss's words stay this long before the fight goes on.
local BossDialogSeconds = 2
-- The winners cheer this long before the arena is cleared.
local ResetSeconds = 3
local LeaveScene = true

local function FightWorld()
    return FightWorldSystem.Instance
end

-- The battle is shown in the scene the trainer stands in, whose camera would go on following him: the fight world
-- places the camera itself, and the trainer gets it back once the arena is cleared.
local function FollowTheTrainer(follow)
    local camera = GameInstance.scene.sceneCamera
    if not camera then
        return
    end
    camera:SetFollowEnable(follow)
    if follow then
        camera:CameraFollowImmediately(GameInstance.mainChar)
    end
end

-- The fight world dresses its fighters itself. The town's refresh would dress each of them again once it comes into
-- range, which stands every body back in place, also those that a boss's entrance keeps out of sight.
local function RefreshTheTown(refresh)
    GameInstance.scene.isRefreshElementVisible = refresh
end

local function OnEnterScene(mapId)
    Lens.On(GameInstance.scene.sceneCamera, Lens.ArenaShare)
    FollowTheTrainer(false)
    RefreshTheTown(false)
    Town.ShowFigures(false)
    BattleWindow.SetShown(false)
    FightHud.OpenOverlays()
    FightWorld():StartGame()
end

-- No camp wins a battle that could not start.
local NoWinner = 0

local function ResetTheArena()
    FightHud.Clear()
    Routine.Start(FightWorld():Reset(LeaveScene))
    Lens.Off()
    FollowTheTrainer(true)
    Town.ShowFigures(true)
    RefreshTheTown(true)
    BattleWindow.SetShown(true)
end

local function OnDealFightEnd(winCamp, seconds)
    if winCamp == NoWinner then
        MessageManager.instance:FlowMessage("战斗无法开始 The battle could not start")
        ResetTheArena()
        return
    end
    Routine.Start(DelayToInvoke.DelayToInvokeDo(ResetTheArena, ResetSeconds))
end

-- A summon that enters in the middle of a battle gets no icon of its own; it is only announced.
function FightStartCommand.AddSummonCharacterInfoView(character)
    MessageManager.instance:FlowMessage("援军登场 A helper joins the fight")
end

function FightStartCommand.Init()
    local signals = FightManage.Instance.FightSignal
    signals.enterScene:AddListener(OnEnterScene)
    signals.dealFightEnd:AddListener(OnDealFightEnd)
end

-- The boss fight waits for the end of the boss's words.
function RiskGuideQueue.BossDialog()
    MessageManager.instance:FlowMessage("首领出现了！ The boss is here!")
    Routine.Start(DelayToInvoke.DelayToInvokeDo(function()
        FightWorld():BossDialogEnd()
    end, BossDialogSeconds))
end

-- The debug build's power numbers of every kind show only once this is switched on.
FightTestManager.debugInfoEnabled = false

function FightTestManager.GetIsFightDebugInfoEnabled()
    return FightTestManager.debugInfoEnabled
end

return FightStartCommand
