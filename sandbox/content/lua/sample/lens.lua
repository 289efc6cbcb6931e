-- The lens of the shown battle and of the board on a screen narrower than 16:9. The camera rows and flights give a
-- vertical field of view made for a wide screen, and the board frames its rooms for one; on a narrower screen the
-- arena's sides, with the outer fighters of each back row, and the board's road on to the next room would fall off
-- it. While the lens is on, each field of view that the camera is given is widened until the screen sees a share of
-- the width that a wide one sees, enough for what it must show, so that nothing is drawn smaller than it must be; the
-- camera's own lens comes back once it is off. One scene or battle holds it at a time: the board has no battles.
Lens = {}

local LayoutAspect = 16 / 9
-- All of the arena with its fighters and their bars, and less of the houses beside it.
Lens.ArenaShare = 0.75
-- The room that the trainer stands in and the road on to the next.
Lens.BoardShare = 0.5

local camera = nil
local share = nil
local before = nil
-- What this last set, so that a field of view that the client sets since is told from it.
local widened = nil

local function Widen(fieldOfView, aspect)
    local half = math.rad(fieldOfView) / 2
    return math.deg(2 * math.atan(math.tan(half) * share * LayoutAspect / aspect))
end

function Lens.On(sceneCamera, widthShare)
    local held = camera and not IsNull(camera)
    if held or not sceneCamera or sceneCamera:GetCameraMold() then
        return
    end
    camera = sceneCamera
    share = widthShare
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
    if not aspect or aspect >= LayoutAspect * share then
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
