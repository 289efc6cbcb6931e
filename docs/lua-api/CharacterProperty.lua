---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class CharacterProperty
---@field Atk Fix64 read-only
---@field Def Fix64 read-only
---@field Hp Fix64 read-only
---@field HpMax Fix64 read-only
---@field MShield Fix64 read-only
---@field PShield Fix64 read-only
---@field Pos integer read-only
---@field Power Fix64 read-only
---@field Shield Fix64 read-only
---@field Speed Fix64 read-only
CharacterProperty = {}

---@param arg1 integer|string
---@return Fix64
function CharacterProperty:Get(arg1) end
