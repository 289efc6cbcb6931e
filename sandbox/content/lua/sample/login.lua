-- What the client asks of the game's scripts around the login windows, and the game's half of the login: it asks
-- for its role once the game socket is up, and when the login ends the login windows close and the game server is
-- asked for the town.
local Login = {}

function MessageViewManager.FlowMessage(text)
    MessageManager.instance:FlowMessage(text)
end

-- The sample lets every player in.
function GameUtility.IsLimitEnterGame()
    return false
end

-- The windows are laid out for 1280 x 720. A screen narrower than that, such as a phone held upright, fits their width
-- instead of their height, so that nothing is cut off at the sides.
local LayoutAspect = 1280 / 720

local function FitTheScreen()
    local app = NBUIGlobals.app
    app.root:GetComponent("Canvas").matchHeight = app.uiCamera.Aspect < LayoutAspect and 0 or 1
end

-- The login window is the first of the UI root's: from it on the windows fit the screen. It shows which content is
-- installed, and before a server is chosen its place opens the list, as the server's name does once there is one.
function GameUtility.SetLoginEx(transform)
    FitTheScreen()
    local version = transform.Entity:FindChild("Frame/Version")
    if version then
        version:GetComponent("Text").text = Release.notes
    end
    local hint = transform.Entity:FindChild("Frame/Hint")
    local window = transform.Entity:GetComponent("LoginUI")
    if hint and window then
        hint:GetComponent("Button"):AddClickListener(function()
            window:ChooseServer()
        end)
    end
end

-- The sample draws a role's head from the shared atlas, one picture for each head id that it knows.
local Heads = {[1201] = "sword", [1302] = "shield"}

function GameUtility.GetHeadIconWithId(head)
    return Heads[head] or "coin"
end

function GameUtility.ShowTipRule(title, text)
    local message = MessageViewData.New(title, text, true, false, true, nil, nil)
    message.DefautWidth = 520
    message.DefautHeight = 160
    NBWindowManager.instance:Open(UIManager.instance.messageView, message)
end

-- Once the login has connected the game socket, the game asks for its role, which starts the game server's login
-- steps.
local function AskForRole()
    Routine.Start(function()
        while not NetworkHelper.IsConnect(NetworkHelper.GameSocket) do
            coroutine.yield()
        end
        GameClient.SendReqRole()
    end)
end

local function OnLoginEnd()
    GameInstance.signals.login.selectRoleSuccess:Dispatch()
    Town.AskForTown()
end

function Login.Init()
    GameInstance.signals.login.enterGamge:AddListener(AskForRole)
    GameInstance.signals.login.loginEnd:AddListener(OnLoginEnd)
end

return Login
