-- The sample's fight views: the kill feed and the flow texts over a shown battle, head bars that follow the fighters'
-- HP, an icon with its portrait for each fighter of the player's side, which a touch casts its ultimate from, and a
-- boss's blood bar in three bars, with the award boxes that its bars give.
FightHud = {}
FightBossBlood = {}

local IconPanel = 213
local BossBarPanel = 214
local IconSpacing = 170
local IconsFromBottom = 70
local BossBars = 3
-- The portraits are in the common atlas, under the hero table's icons.
local PortraitAtlas = 6002
-- The full width of a head bar's blood.
local HeadBloodWidth = 92

local icons = {}
-- Hero type id to its portrait, as the fight world makes its fighters.
local portraits = {}
local bossBar = nil
local awardDelta = 0
local awardDamage = 0
local awardBoxes = 0

local function BaseLayer()
    return NBUIGlobals.app.baselayer.Entity
end

local function ShowPortrait(panel, fighter)
    local icon = portraits[fighter.IdType]
    if icon then
        local image = panel:FindChild("Portrait"):GetComponent("Image")
        UIDynamicAtlas.instance:SetSprite(image, PortraitAtlas, tostring(icon), function() end)
    end
end

-- A touch on an icon asks for its fighter's ultimate while that is ready; the fight world hands the request to the
-- battle after the frame that is being shown.
local function AskForUltimate(id)
    local world = FightWorldSystem.Instance
    local fighter = world:GetFightCharacter(id)
    local info = fighter and fighter.Info
    local ultimate = info and info.SkillStateInfo.BigSkillInfo
    if ultimate and ultimate.ActiveSkillState and not info:IsDead() then
        world:StarBigSkill(info, ultimate.SkillId)
    end
end

local function PlaceIcon(fighter, index)
    local id = fighter.ID
    UIManager.instance:CreateUI(IconPanel, function(panel)
        panel:SetParent(BaseLayer(), KeepPose.Local)
        panel:SetActive(true)
        local rect = panel:GetComponent("LayoutRect")
        local halfHeight = BaseLayer():GetComponent("LayoutRect").LocalRect.height / 2
        rect.AnchoredPosition3D = Vector3((index - 3.5) * IconSpacing, IconsFromBottom - halfHeight, 0)
        panel:GetComponent("FightEudIcon"):SetCharacter(id, index)
        panel:GetComponent("Button"):AddClickListener(function()
            AskForUltimate(id)
        end)
        ShowPortrait(panel, fighter)
        icons[index] = panel
    end)
end

local function PlaceBossBar(boss)
    UIManager.instance:CreateUI(BossBarPanel, function(panel)
        panel:SetParent(BaseLayer(), KeepPose.Local)
        panel:SetActive(true)
        bossBar = panel:GetComponent("FightTopCenterBloodSlider")
        local maxHp = boss.Info.BaseProperty.HpMax:ToInt()
        local step = maxHp / BossBars
        for bar = BossBars, 1, -1 do
            bossBar:AddHPInfo(math.floor(step * (bar - 1)), math.floor(step * bar))
        end
        bossBar:Init(true, boss.ID, BossBars)
    end)
end

-- A head bar's blood is as long as its fighter's share of HP left.
local function ShowHeadBlood(id)
    local fighter = FightWorldSystem.Instance:GetFightCharacter(id)
    local head = fighter and fighter.sc and fighter.sc.HeadFace
    if not head then
        return
    end
    local property = fighter.Info.ActualProperty
    local maxHp = property.HpMax:ToFloat()
    local share = maxHp > 0 and math.max(0, math.min(1, property.Hp:ToFloat() / maxHp)) or 0
    head.Entity:FindChild("Blood"):GetComponent("LayoutRect"):SetSize(0, HeadBloodWidth * share)
    -- The fallen keep no bar.
    head.Entity:SetActive(share > 0)
end

local function OnPropertyUpdate(info)
    local kind = info.updateType
    if kind == CharacterPropertyUpdateType.Blood or kind == CharacterPropertyUpdateType.MaxBlood then
        ShowHeadBlood(info.id)
    end
end

-- A fighter cleared from the arena takes its head bar along, which would otherwise stay where the head last stood.
local function OnDisappear(id, died)
    local fighter = not died and FightWorldSystem.Instance:GetFightCharacter(id)
    if fighter and fighter.sc then
        HeadFaceManager.RemoveHead(fighter.sc)
    end
end

local function Clear()
    for index, panel in pairs(icons) do
        panel:Destroy()
        icons[index] = nil
    end
    if bossBar then
        bossBar:OnRemoveStage()
        bossBar.Entity:Destroy()
        bossBar = nil
    end
end

-- Step 0: the fighters are in place.
local function OnFightStart(step)
    if step ~= 0 then
        return
    end
    Clear()
    local fight = FightManage.Instance
    local heroCamp = fight.FormationManage.HeroCamp
    local index = 0
    for _, id in ipairs(FightWorldSystem.Instance:GetAllFightCharacterList()) do
        local fighter = FightWorldSystem.Instance:GetFightCharacter(id)
        local info = fighter and fighter.Info
        if info and info.CampId == heroCamp and index < 6 then
            index = index + 1
            PlaceIcon(fighter, index)
        elseif info and info:IsAreaBoss() and not bossBar then
            PlaceBossBar(fighter)
        end
    end
end

-- The two overlays come before the battle, so that their mediators hear its first step.
function FightHud.OpenOverlays()
    NBWindowManager.instance:Open(UIManager.instance.fightCenterView)
    NBWindowManager.instance:Open(UIManager.instance.fightFlowTextView)
end

function FightHud.Init()
    local signals = FightManage.Instance.FightSignal
    signals.createFightCharacter:AddListener(function(fighter, data, hero)
        portraits[data.IdType] = hero.icon
    end)
    signals.fightStart:AddListener(OnFightStart)
    signals.characterUpdateProperty:AddListener(OnPropertyUpdate)
    signals.fightCharacterDisappear:AddListener(OnDisappear)
    -- The fighters' icons go with the end, while the winners cheer.
    signals.dealFightEnd:AddListener(function()
        awardDamage, awardBoxes = 0, 0
        Clear()
    end)
end

-- The battle is left: its icons and bars go, and the overlays close with what they still show or have queued, so
-- that no banner of it lingers over the scene.
function FightHud.Clear()
    Clear()
    NBWindowManager.instance:Close(UIManager.instance.fightCenterView)
    NBWindowManager.instance:Close(UIManager.instance.fightFlowTextView)
end

-- A fallen fighter's icon loses its portrait.
function FightEudIcon.OnDead(index)
    local panel = icons[index]
    if panel then
        panel:FindChild("Portrait"):SetActive(false)
    end
end

-- The icon stands out while its fighter's ultimate is ready, and a touch on it then casts it. It grows as a whole,
-- so that its bars stay inside its frame, and only into the gap to its neighbours (icons 160 wide, 170 apart).
local ReadyScale = 1.05

function FightEudIcon.OnBigSkillStateChange(index, set, valType)
    local panel = icons[index]
    if panel then
        local scale = set and ReadyScale or 1
        panel.Transform.LocalScale = Vector3(scale, scale, 1)
    end
end

-- Every so much damage of the current bar earns an award box.
function FightBossBlood.GlobalSetAwardHpDelta(delta)
    awardDelta = delta
end

function FightBossBlood.GlobalAddAwardBoxCount()
    awardBoxes = awardBoxes + 1
    MessageManager.instance:FlowMessage(string.format("宝箱 Award boxes: %d", awardBoxes))
end

function FightBossBlood.GlobalCheckAward(change, hp, maxHp, left)
    if change >= 0 or awardDelta <= 0 then
        return
    end
    awardDamage = awardDamage - change
    while awardDamage >= awardDelta do
        awardDamage = awardDamage - awardDelta
        FightBossBlood.GlobalAddAwardBoxCount()
    end
end

return FightHud
