-- The exploration map: the switch has built the board; the trainer starts in the first room, the fog round him.
RiskScene = {}
CreateRiskRoomCommand = {}

-- The sample's one exploration map, which the scene-enter step builds the board of.
local SampleMap = 1
local StartRoom = 1
-- The fog covers the three rooms of the map, which lie in a row along x.
local FogWorldSize = 64
local FogCentreX = 19.5
local FogCentreZ = 0
local FloorHeight = 0

-- A map message makes every map a main scene; the exploration map is a risk scene, which builds its board and fog.
local ExplorationTemplate = 4001
local RiskSceneType = 4

function RiskScene.MarkKind(templateId)
    if templateId == ExplorationTemplate then
        GameInstance.scene.mainType = RiskSceneType
    end
end

function RiskScene.Init()
    Nimbus.TreeMap.NBTreeMapMgr.instance.m_MapId = SampleMap
end

function RiskScene.WaitingAndLoadRes(scene, resources)
    return resources
end

function RiskScene.OnLoaded(scene)
    Town.EnterScene(scene, "exploration")
    local mesh = Nimbus.TreeMap.TreeMapNavMeshManager.instance
    mesh:StarAnalysis(StartRoom, false)
    local fog = FOWLogic.instance
    fog:Init(FogWorldSize, FogCentreX, FogCentreZ)
    fog:AddCharactor(GameInstance.mainChar)
end

function RiskScene.OnLeaveScene(scene)
    Town.entered = false
    FOWLogic.instance:Dispose()
    Nimbus.TreeMap.TreeMapNavMeshManager.instance:Reset()
end

-- The rooms' floors are flat, so the trainer keeps to their height once the walkable mesh is rebuilt.
function CreateRiskRoomCommand.FixTerrainHeight()
    local trainer = GameInstance.mainChar
    local at = trainer.Position
    trainer.Position = Vector3(at.x, FloorHeight, at.z)
end

-- The sample's rooms and roads hold no events of their own to set out.
function CreateRiskRoomCommand.LayDownRoomEvents(roomId)
end

function CreateRiskRoomCommand.BridgeEvent(show, roadId, piece, animated)
end

return RiskScene
