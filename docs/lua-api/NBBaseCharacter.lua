---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBBaseCharacter: SignalSet
---@field ID integer
---@field Level integer
---@field backModelId integer
---@field bodyModelId integer
---@field bodyModelInfo NBSkinInfo
---@field headModelId integer
---@field lHandModelId integer
---@field mountId integer
---@field name string
---@field rHandModelId integer
---@field sc SceneCharacter
---@field signals NBGameObjectSignal read-only
---@field skinMatId integer
---@field speed integer
---@overload fun(arg1: SceneCharacter): NBBaseCharacter
NBBaseCharacter = {}

---@param arg1 SceneCharacter
---@return NBBaseCharacter
function NBBaseCharacter.New(arg1) end

function NBBaseCharacter:OnDead() end
