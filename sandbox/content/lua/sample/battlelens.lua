-- The shown battle's lens. The camera rows and flights give a vertical field of view made for a 16:9 screen; on a
-- narrower one the arena's sides, and the outer fighters of each back row with them, would fall off the screen. There
-- each field of view that they set is widened so that the screen sees as far to the sides as a 16:9 one does. The
-- lens that the town's camera had before the battle comes back once the arena is cleared.
BattleLens = {}

local LayoutAspect = 16 / 9

local camera = nil
local before = nil
-- What this last set, so that a field of view that the client sets since is told from it.
local widened = nil

local function Widen(fieldOfView, aspect)
    local half = math.rad(fieldOfView) / 2
    return math.deg(2 * math.atan(math.tan(half) * LayoutAspect / aspect))
end

function BattleLens.Begin()
    camera = GameInstance.scene.sceneCamera
    if not camera or camera:GetCameraMold() then
        camera = nil
        return
    end
    before = camera:GetCameraFOVOrSize()
    widened = nil
end

function BattleLens.End()
    if camera and not IsNull(camera) then
        camera:SetAllCameraFOV(before)
    end
    camera = nil
    widened = nil
end

-- After the frame's moves and before it is drawn: a flight sets its lens on every frame that it plays.
function OnLateFrame()
    if not camera or IsNull(camera) then
        return
    end
    local aspect = Camera.Main and not IsNull(Camera.Main) and Camera.Main.Aspect
    if not aspect or aspect >= LayoutAspect then
        return
    end
    local fieldOfView = camera:GetCameraFOVOrSize()
    if fieldOfView ~= widened then
        camera:SetAllCameraFOV(Widen(fieldOfView, aspect))
        -- Read back: the lens keeps a float, which differs from the number that was set.
        widened = camera:GetCameraFOVOrSize()
    end
end

return BattleLens
