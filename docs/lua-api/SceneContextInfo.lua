---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class SceneContextInfo
---@field FightMode integer read-only
---@field HighQualityBuffCard Fix64 read-only
---@field IsBossFight boolean read-only
---@field IsNormalBossFight boolean read-only
SceneContextInfo = {}

---@param arg1 integer
---@return UserInfo[]
function SceneContextInfo:CampUsers(arg1) end

---@param arg1 integer
---@return UserInfo?
function SceneContextInfo:GetUser(arg1) end
