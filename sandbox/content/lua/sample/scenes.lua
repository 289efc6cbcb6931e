-- The scene modules that the scene table names, and the story check of a map message. The sample has no stories.
StoryHelper = {}
TownScene = {}

-- It runs before the switch that the map message starts.
function StoryHelper.CheckStory(templateId, mapId)
    RiskScene.MarkKind(templateId)
    return false
end

-- The town's NPCs wear their names over their heads.
local NamePlatePanel = 104
local TownNpcs = {3001, 3002}
local HeadHeight = 2.2
local plates = {}

local function AddNamePlate(scene, id)
    local npc = scene:GetElementById(id)
    if not npc then
        return
    end
    UIManager.instance:CreateUI(NamePlatePanel, function(panel)
        panel:SetParent(NBUIGlobals.app.headlayer.Entity, KeepPose.Local)
        panel:SetActive(true)
        -- The object is named for the row and its id; the plate shows the name alone.
        panel:FindChild("Name"):GetComponent("Text").text = string.gsub(npc.Data.name, "_%d+$", "")
        npc.HeadFace = panel:GetComponent("NBComponent")
        plates[#plates + 1] = {npc = npc, rect = panel:GetComponent("LayoutRect")}
    end)
end

-- Called by the town each frame: every plate stands on the screen over its NPC.
function TownScene.PlaceNamePlates()
    local camera = Camera.Main
    if IsNull(camera) then
        return
    end
    for _, plate in ipairs(plates) do
        local point = camera:WorldToScreen(plate.npc.Position + Vector3(0, HeadHeight, 0))
        local canvas = plate.rect.Entity.Parent:GetComponent("LayoutRect")
        local here = canvas and canvas:ScreenToLocal(Vector2(point.x, point.y), NBUIGlobals.app.uiCamera)
        if here then
            plate.rect.AnchoredPosition3D = Vector3(here.x - canvas.LocalRect.x, here.y - canvas.LocalRect.y, 0)
        end
    end
end

-- The NPCs and their plates, shown or not.
function TownScene.ShowNpcs(shown)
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
    for _, id in ipairs(TownNpcs) do
        AddNamePlate(scene, id)
    end
end

function TownScene.OnLeaveScene(scene)
    Town.entered = false
    BattleWindow.SetInTown(false)
    for _, plate in ipairs(plates) do
        plate.rect.Entity:Destroy()
    end
    plates = {}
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
