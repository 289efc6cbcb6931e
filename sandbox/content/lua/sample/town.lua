-- The town: at "started" the trainer appears in it and walks where the ground is clicked.
local Town = {}

-- The stand-in game server knows the player by this id.
local PlayerId = 1000001
local TownLevel = 1001
local TrainerModel = 210000
local HatModel = 210001
local GroundLayers = 2 ^ ELayer.Layer_Ground

local function Dress(trainer)
    trainer:AddAvatarParts(nil, {NBAvatarPartData.New(NBAvatarPartType.CLOTH, TrainerModel),
                                 NBAvatarPartData.New(NBAvatarPartType.HEAD, HatModel)})
end

local function Enter()
    local scene = GameInstance.scene
    local trainer = GameInstance.mainChar
    trainer.ID = PlayerId
    Dress(trainer)
    scene:loadScene(NBSceneInfo.New(1, 1, TownLevel, "town"), nil, function()
        scene:AddCharacter(trainer)
        trainer:SetPostion(Vector3(0, 0, -4.5))
        Town.entered = true
    end)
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
