-- The scene modules that the scene table names, and the story check of a map message. The sample has no stories.
StoryHelper = {}
TownScene = {}

-- It runs before the switch that the map message starts.
function StoryHelper.CheckStory(templateId, mapId)
    RiskScene.MarkKind(templateId)
    return false
end

-- The town's NPCs wear their names over their heads, and its way out wears the name of where it leads, over the
-- gate that the lane passes through.
local NamePlatePanel = 104
-- Each plate stands a little over the top of its figure: the guard is a fox, the patrol a ram.
local TownNpcs = {{id = 3001, height = 1.5}, {id = 3002, height = 1.9}}
local TownExit = 1
local GateHeight = 5.2
local plates = {}

local function AddNamePlate(element, name, height)
    UIManager.instance:CreateUI(NamePlatePanel, function(panel)
        panel:SetParent(NBUIGlobals.app.headlayer.Entity, KeepPose.Local)
        panel:SetActive(true)
        local words = panel:FindChild("Name"):GetComponent("Text")
        words.text = name
        element.HeadFace = panel:GetComponent("NBComponent")
        plates[#plates + 1] = {npc = element, height = height, rect = panel:GetComponent("LayoutRect"), words = words}
    end)
end

local function AddNpcPlate(scene, figure)
    local npc = scene:GetElementById(figure.id)
    if npc then
        -- The object is named for the row and its id; the plate shows the name alone.
        AddNamePlate(npc, (string.gsub(npc.Data.name, "_%d+$", "")), figure.height)
    end
end

local function AddExitPlate(scene)
    local exit = scene:GetElementById(TownExit)
    if exit and exit.entryInfo then
        AddNamePlate(exit, exit.entryInfo.Name, GateHeight)
    end
end

local platesShown = true

-- Whether the name on a plate centred at this place of its canvas lies wholly on the screen and clear of the battle
-- window, so that none is shown cut by an edge or passing under a panel. The plate is wider than most names.
local function InSight(plate, x, y, canvas, point)
    local halfWidth = plate.words.PreferredWidth / 2
    local halfHeight = plate.rect.LocalRect.height / 2
    local area = canvas.LocalRect
    local onTheScreen = x >= halfWidth and x <= area.width - halfWidth and y >= halfHeight and
        y <= area.height - halfHeight
    return onTheScreen and not BattleWindow.Covers(point, halfWidth, halfHeight)
end

-- Called by the town each frame: every plate stands on the screen over its element, while all of it fits there.
function TownScene.PlaceNamePlates()
    local camera = Camera.Main
    if IsNull(camera) then
        return
    end
    for _, plate in ipairs(plates) do
        local point = camera:WorldToScreen(plate.npc.Position + Vector3(0, plate.height, 0))
        local canvas = plate.rect.Entity.Parent:GetComponent("LayoutRect")
        local onScreen = Vector2(point.x, point.y)
        local here = canvas and canvas:ScreenToLocal(onScreen, NBUIGlobals.app.uiCamera)
        if here then
            local x = here.x - canvas.LocalRect.x
            local y = here.y - canvas.LocalRect.y
            plate.rect.AnchoredPosition3D = Vector3(x, y, 0)
            plate.rect.Entity:SetActive(platesShown and point.z > 0 and InSight(plate, x, y, canvas, onScreen))
        end
    end
end

-- The NPCs, the way out and their plates, shown or not.
function TownScene.ShowNpcs(shown)
    platesShown = shown
    for _, plate in ipairs(plates) do
        plate.npc.VisibleBody = shown
        plate.rect.Entity:SetActive(shown)
    end
end

-- The town needs nothing loaded ahead beyond what the switch already asked for.
function TownScene.WaitingAndLoadRes(scene, resources)
    return resources
end

function TownScene.OnLoaded(scene)
    Town.EnterScene(scene, "town")
    for _, figure in ipairs(TownNpcs) do
        AddNpcPlate(scene, figure)
    end
    AddExitPlate(scene)
end

function TownScene.OnLeaveScene(scene)
    Town.entered = false
    BattleWindow.SetInTown(false)
    for _, plate in ipairs(plates) do
        plate.rect.Entity:Destroy()
    end
    plates = {}
    platesShown = true
end

FieldScene = {}

function FieldScene.WaitingAndLoadRes(scene, resources)
    return resources
end

function FieldScene.OnLoaded(scene)
    Town.EnterScene(scene, "field")
end

function FieldScene.OnLeaveScene(scene)
    Town.entered = false
end

return {}
