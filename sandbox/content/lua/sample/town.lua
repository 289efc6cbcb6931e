-- The town: at "started" the trainer appears in it and walks where the ground is clicked.
local Town = {}

-- The stand-in game server knows the player by this id.
local PlayerId = 1000001
local TownLevel = 1001
-- The loading picture among the UI resources.
local TownPicture = 20008
local TrainerModel = 210000
local HatModel = 210001
local Start = Vector3(0, 0, -4.5)
local GroundLayers = 2 ^ ELayer.Layer_Ground

local function Dress(trainer)
    local dressed = false
    local body = NBAvatarPartData.New(NBAvatarPartType.CLOTH, TrainerModel, ESkeleton.eMount, ESkeleton.eMountZuo)
    -- The hat's own origin sits on the top of the trainer's head.
    local hat = NBAvatarPartData.New(NBAvatarPartType.HEAD, HatModel, ESkeleton.eHeadPoint, ESkeleton.eMainObject,
        NBAvatarPartType.CLOTH)
    trainer:AddAvatarParts(function() dressed = true end, {body, hat})
    while not dressed do
        coroutine.yield()
    end
end

-- The client's loading window covers the town while it loads, with the town's picture and a tip.
local function ShowLoading()
    local loading = UIManager.instance.loadingUI.viewWindow
    -- The boot reads the scene table only after "started", so the town's row is written out here.
    local row = CfgSceneInfo.New()
    row.id = TownLevel
    row.SceneLoadBg = TownPicture
    loading:Show(row, "0%", 0, NBUIGlobals.app.alertlayer)
    return loading
end

local function Enter()
    local loadingWindow = ShowLoading()
    local function progress(_, value)
        loadingWindow:UpdateLoading(string.format("%d%%", math.floor(value * 100)), value)
    end
    local scene = GameInstance.scene
    local trainer = GameInstance.mainChar
    trainer.ID = PlayerId
    local function addTrainer()
        trainer.Position = Start
        scene.mainChar = trainer
        scene:AddCharacter(trainer)
        Dress(trainer)
    end
    local function follow()
        -- The loading picture stays until the game hides it; here the town is the game.
        local loading = Entity.Find("LoadEffect")
        if loading then
            loading:SetActive(false)
        end
        local camera = scene.sceneCamera
        if camera then
            camera:CameraFollowImmediately(trainer)
            camera:SetFollowEnable(true)
        end
        loadingWindow:Hide()
        Town.entered = true
        print("The trainer entered the town")
    end
    scene:loadScene(NBSceneInfo.New(1, 1, TownLevel, "town"), NBQueue.New("town"), follow, progress, addTrainer)
end

function Town.Init()
    GameInstance.signals.engine.started:AddListener(Enter)
end

-- Frames after the first walk began, until `Town.OnWalk` hears of it.
local sinceWalk = nil
local WalkFrames = 45

-- Called by the client each frame.
function OnFrame()
    if sinceWalk then
        sinceWalk = sinceWalk + 1
        if sinceWalk >= WalkFrames and Town.OnWalk then
            Town.OnWalk()
        end
    end
    if not Town.entered or not Input.ButtonWentDown(0) or Events.IsOverWidget() then
        return
    end
    local camera = Camera.Main
    if IsNull(camera) then
        return
    end
    local hit = Physics.Cast(camera:ScreenRay(Input.PointerPosition), 1000, GroundLayers)
    if hit then
        GameInstance.mainChar:MoveTo(hit.point)
        sinceWalk = sinceWalk or 0
    end
end

return Town
