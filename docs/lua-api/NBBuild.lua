---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBBuild: NBBaseCharacter
---@overload fun(arg1: SceneCharacter, arg2: CfgBuildBaseInfo): NBBuild
NBBuild = {}

---@param arg1 SceneCharacter
---@param arg2 CfgBuildBaseInfo
---@return NBBuild
function NBBuild.New(arg1, arg2) end

function NBBuild:SetCharaterCtrl2BoxCtrl() end

function NBBuild:UnloadAssets() end
