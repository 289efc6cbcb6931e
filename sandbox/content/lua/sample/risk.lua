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
-- The fog is the board's own sky (the camera's background), so that what is not yet explored cannot be told from the
-- sky around the islands, and what was explored lies under a thin haze of it.
local SkyFog = Color.FromBytes(191, 227, 242, 255)
local SkyHaze = Color.FromBytes(191, 227, 242, 115)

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

-- The trainer crosses the board by clicks on the rooms' floors and the roads. The room he stands in becomes the
-- walkable mesh's current room, which opens its roads; a one-way road into it sinks behind him and stays closed, and
-- the way out of the map lies in the last room.
local RoomHalfSide = 4.5
local OneWay = 0
-- The camera looks along +z, so that the rooms, which lie in a row along +x, follow one another to the right: near
-- enough that the room the trainer stands in fills the middle of the screen, with the road on to the next beside it.
local CameraYaw = 0
local CameraDistance = 17
local CameraHeight = 11

local function RoomUnder(position)
    local board = Nimbus.TreeMap.NBTreeMapMgr.instance
    for _, id in ipairs(board:GetAllRooms()) do
        local at = board:GetNodeTransform(id).Transform.Position
        if math.abs(position.x - at.x) < RoomHalfSide and math.abs(position.z - at.z) < RoomHalfSide then
            return id
        end
    end
end

local function CloseWayBack(roomId)
    local mesh = Nimbus.TreeMap.TreeMapNavMeshManager.instance
    for _, link in pairs(Nimbus.TreeMap.NBTreeMapMgr.instance:GetAllLinks()) do
        local road = link.Data
        if road.end_room == roomId and road.back_flag == OneWay then
            Routine.Start(mesh:HideLinkByAnim(link, true))
        end
    end
end

local function Explore(scene)
    while not Town.entered do
        coroutine.yield()
    end
    local camera = scene.sceneCamera
    if camera then
        camera:CameraYawImmediately(CameraYaw)
        camera:CameraDistanceImmediately(CameraDistance)
        camera:CameraHeightImmediately(CameraHeight)
        Lens.On(camera, Lens.BoardShare)
    end
    local mesh = Nimbus.TreeMap.TreeMapNavMeshManager.instance
    while RiskScene.exploring do
        local room = RoomUnder(GameInstance.mainChar.Position)
        if room and room ~= mesh.m_CurRoomId then
            mesh:CalcLinkState(room)
            CloseWayBack(room)
        end
        coroutine.yield()
    end
end

-- The fog's render sets its colours on the fog's material every frame, so they are given to the render.
local function ColourTheFog()
    local app = Entity.Find("LogicApp")
    local render = app and app:GetComponentInChildren("FOWRender")
    if render then
        render.unexploredColor = SkyFog
        render.exploredColor = SkyHaze
    end
end

function RiskScene.OnLoaded(scene)
    Town.EnterScene(scene, "exploration")
    local mesh = Nimbus.TreeMap.TreeMapNavMeshManager.instance
    mesh:StarAnalysis(StartRoom, false)
    local fog = FOWLogic.instance
    fog:Init(FogWorldSize, FogCentreX, FogCentreZ)
    fog:AddCharactor(GameInstance.mainChar)
    ColourTheFog()
    RiskScene.exploring = true
    Routine.Start(function() Explore(scene) end)
end

function RiskScene.OnLeaveScene(scene)
    Town.entered = false
    RiskScene.exploring = false
    Lens.Off()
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
function CreateRiskRoomCommand.LayDownRoomEvents(show, roomId)
end

function CreateRiskRoomCommand.BridgeEvent(show, roadId, piece, animated)
end

return RiskScene
