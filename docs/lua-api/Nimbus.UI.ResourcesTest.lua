---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Nimbus.UI.ResourcesTest: Component
---@field LoadButton Button?
---@field MapId integer
---@field ModeList integer[]
---@field TextureAssetsList integer[]
---@field TextureList integer[]
---@field addButton Button?
---@field allButton Button?
---@field assetInfo Text?
---@field assetOption integer
---@field assetsIF InputField?
---@field clearButton Button?
---@field dropDown Dropdown?
---@field infoToggle Toggle?
---@field loadInfo Text?
---@field randomButton Button?
---@field riskList integer[]
---@field roadList integer[]
---@field roomList integer[]
---@field singleToggle Toggle?
Nimbus.UI.ResourcesTest = {}

---@param arg1? fun()
function Nimbus.UI.ResourcesTest:AddParamCallFunc(arg1) end

---@param arg1 integer
---@param arg2 integer
function Nimbus.UI.ResourcesTest:AddRiskSC(arg1, arg2) end

---@return CfgExplorationEvent[]?
function Nimbus.UI.ResourcesTest:GetRiskEventList() end

function Nimbus.UI.ResourcesTest:OnAddAssetsClick() end

function Nimbus.UI.ResourcesTest:OnAllClick() end

function Nimbus.UI.ResourcesTest:OnClearClick() end

function Nimbus.UI.ResourcesTest:Start() end
