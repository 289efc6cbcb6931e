-- The lens of the shown battle and of the board on a screen narrower than 16:9. The camera rows and flights give a
-- vertical field of view made for a wide screen, and the board frames its rooms for one; on a narrower screen the
-- arena's sides, with the outer fighters of each back row, and the board's road on to the next room would fall off
-- it. While the lens is on, each field of view that the camera is given is widened until the screen sees across the
-- arena; the camera's own lens comes back once it is off. One scene or battle holds it at a time: the board has no
-- battles.
Lens = {}

local LayoutAspect = 16 / 9
-- Of the width that a 16:9 screen sees, a narrower one sees this share: all of the arena with its fighters and their
-- bars, and less of the houses beside it, so that the fighters are not drawn smaller than they must be.
local ArenaShare = 0.75

local camera = nil
local before = nil
-- What this last set, so that a field of view that the client sets since is told from it.
local widened = nil

local function Widen(fieldOfView, aspect)
    local half = math.rad(fieldOfView) / 2
    return math.deg(2 * math.atan(math.tan(half) * ArenaShare * LayoutAspect / aspect))
end

function Lens.On(sceneCamera)
    local held = camera and not IsNull(camera)
    if held or not sceneCamera or sceneCamera:GetCameraMold() then
        return
    end
    camera = sceneCamera
    before = camera:GetCameraFOVOrSize()
    widened = nil
end

function Lens.Off()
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
    if not aspect or aspect >= LayoutAspect * ArenaShare then
        return
    end
    local fieldOfView = camera:GetCameraFOVOrSize()
    if fieldOfView ~= widened then
        camera:SetAllCameraFOV(Widen(fieldOfView, aspect))
        -- Read back: the lens keeps a float, which differs from the number that was set.
        widened = camera:GetCameraFOVOrSize()
    end
end

return Lens
