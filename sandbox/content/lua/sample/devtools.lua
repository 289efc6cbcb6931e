-- What the debug panel's buttons call in the sample: each tells the player on screen what a full game would do,
-- and the memory buttons collect the scripts' garbage.
PreLoadManager = {}
SearchEudInfoView = {}
SearchArtifactInfoView = {}
HangupMiniMapView = {}

local function Say(text)
    MessageManager.instance:FlowMessage(text)
end

local function KilobytesInUse()
    return math.floor(collectgarbage("count"))
end

function LuaMain.GetGC()
    Say(string.format("脚本内存 Scripts use %d KB", KilobytesInUse()))
end

function GlobalFunction_Collectgarbage()
    collectgarbage("collect")
    Say(string.format("回收后 After collecting: %d KB", KilobytesInUse()))
end

function FightTestManager.AddRes()
    Say("预加载资源已添加 Preload resources added")
end

function FightTestManager.OpenSimulatorView()
    Say("战斗模拟器 The battle simulator is not in the sample")
end

function FightTestManager.SetFightDebugInfoEnabled(enabled)
    FightTestManager.debugInfoEnabled = enabled
end

function FightTestManager.TestTrainer(trainerId, buffCards)
    Say(string.format("训练师组 Trainer group %d, cards %s", trainerId, buffCards))
end

function PreLoadManager.StartLoad()
    Say("开始预加载 Preloading")
end

function PreLoadManager.Stop()
    Say("暂停预加载 Preloading paused")
end

function SearchEudInfoView.OpenSearch()
    Say("查询英雄数据 The hero search is not in the sample")
end

function SearchArtifactInfoView.OpenSearch()
    Say("查询神器数据 The artifact search is not in the sample")
end

function HangupMiniMapView.PrintMiniMapInfo()
    Say("小地图 The sample has no mini map")
end
