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

-- The login window shows which content is installed.
function GameUtility.SetLoginEx(transform)
    local version = transform.Entity:FindChild("Frame/Version")
    if version then
        version:GetComponent("Text").text = Release.notes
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
