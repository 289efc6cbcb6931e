-- The town: once the login has ended the game server puts the trainer in it, and he walks where the ground is clicked.
local Town = {}

-- The stand-in game server knows the player by this id.
local PlayerId = 1000001
-- The player's name, which the dialogue shows over his own lines.
local PlayerName = "训练师 Trainer"
local TrainerModel = 210000
local HatModel = 210001
-- The ground, and the floors and roads of an exploration board.
local GroundLayers = 2 ^ ELayer.Layer_Ground + 2 ^ ELayer.Layer_TerrainObject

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

-- How the camera follows the trainer in the town and the field. The camera outlasts a scene switch, and the board
-- frames it its own way, so each scene sets the framing that it is seen in.
local FollowYaw = 180
local FollowDistance = 16
local FollowHeight = 9.5

local function FrameTheTrainer(camera, trainer)
    camera:CameraYawImmediately(FollowYaw)
    camera:CameraDistanceImmediately(FollowDistance)
    camera:CameraHeightImmediately(FollowHeight)
    camera:CameraFollowImmediately(trainer)
    camera:SetFollowEnable(true)
end

-- The trainer stands where the server's map message puts him, dressed, with the camera behind him.
local function PlaceTrainer(scene)
    local trainer = GameInstance.mainChar
    trainer.ID = PlayerId
    trainer.Name = PlayerName
    scene.mainChar = trainer
    scene:AddCharacter(trainer)
    GameInstance.model.scene:SetMainPlayerPos()
    Dress(trainer)
    if scene.sceneCamera then
        FrameTheTrainer(scene.sceneCamera, trainer)
    end
end

-- The trainer's creature walks behind him; each scene makes it anew, since a switch takes every element away.
local CreatureId = 2000001
local CreatureModel = 220001
local CreatureDistance = 2
local CreatureYaw = 20

local creature = nil

local function BringCreature()
    local trainer = GameInstance.mainChar
    creature = NBEudemon.Create(CreatureId, CreatureModel, "Fox")
    local sc = creature.sc
    if sc then
        sc.Position = trainer.Position + Vector3(0, 0, -CreatureDistance)
        NBFollowMoveManager.instance:Follow(trainer, sc, CreatureDistance, CreatureYaw)
    end
end

-- The trainer, his creature and the town's NPCs stand aside while a battle is shown where they stand, so that the
-- fighters alone are in the arena.
function Town.ShowFigures(shown)
    GameInstance.mainChar.VisibleBody = shown
    if creature and creature.sc then
        creature.sc.VisibleBody = shown
    end
    TownScene.ShowNpcs(shown)
end

-- What a scene module does once its level is in: the switch waits while `isCreateCompate` is false.
function Town.EnterScene(scene, name)
    scene.isCreateCompate = false
    Routine.Start(function()
        PlaceTrainer(scene)
        BringCreature()
        -- The start-up's loading picture stays until the game hides it.
        local loading = Entity.Find("LoadEffect")
        if loading then
            loading:SetActive(false)
        end
        scene.isCreateCompate = true
        Town.entered = true
        UIManager.instance:UnLockUI()
        GameInstance.signals.scene.hideLoadingUI:Dispatch()
        BattleWindow.SetInTown(name == "town")
        print("The trainer entered the " .. name)
    end)
end

-- The login has ended on the game server, which is asked for the town; its map message switches the scene.
function Town.AskForTown()
    GameClient.SendEnterZhuChengScene()
end

-- Frames after the first walk began, until `Town.OnWalk` hears of it.
local sinceWalk = nil
local WalkFrames = 45

-- Called by the client each frame.
function OnFrame()
    if Town.entered then
        TownScene.PlaceNamePlates()
    end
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

-- The town's story calls this once the trainer's dialogue after a battle has closed, and then walks him on.
function Town.OnStoryDialogEnd(entries)
    MessageManager.instance:FlowMessage(string.format("训练师走开了 The trainer moves on after battle %d", entries[1]))
end

return Town
