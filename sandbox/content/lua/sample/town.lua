-- The town: at "started" the trainer appears in it and walks where the ground is clicked.
local Town = {}

-- The stand-in game server knows the player by this id.
local PlayerId = 1000001
local TownLevel = 1001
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

local function Enter()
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
        Town.entered = true
        print("The trainer entered the town")
    end
    scene:loadScene(NBSceneInfo.New(1, 1, TownLevel, "town"), NBQueue.New("town"), follow, nil, addTrainer)
end

function Town.Init()
    GameInstance.signals.engine.started:AddListener(Enter)
end

-- Called by the client each frame.
function OnFrame()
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
    end
end

return Town
