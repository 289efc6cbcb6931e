---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class UpdateInfo
---@field nClienResVer integer read-only
---@field nCrc integer[] read-only
---@field nDownIndex integer
---@field size integer read-only
---@field szIP string read-only
---@field szPcAddr string read-only
---@field szResAddr string read-only
---@field szResPatch string[] read-only
---@field szTsMsg string read-only
---@field ucPatch integer read-only
---@field ucResForce integer read-only
UpdateInfo = {}
