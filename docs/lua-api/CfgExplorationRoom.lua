---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class CfgExplorationRoom
---@field door_0 integer
---@field door_1 integer
---@field door_2 integer
---@field door_3 integer
---@field floor integer
---@field fog integer
---@field id integer
---@field map_type integer
---@field reborn_x integer
---@field reborn_y integer
---@field resID integer
---@overload fun(): CfgExplorationRoom
CfgExplorationRoom = {}

CfgExplorationRoom._KEY_door_0 = "door_0"
CfgExplorationRoom._KEY_door_1 = "door_1"
CfgExplorationRoom._KEY_door_2 = "door_2"
CfgExplorationRoom._KEY_door_3 = "door_3"
CfgExplorationRoom._KEY_floor = "floor"
CfgExplorationRoom._KEY_fog = "fog"
CfgExplorationRoom._KEY_id = "id"
CfgExplorationRoom._KEY_map_type = "map_type"
CfgExplorationRoom._KEY_reborn_x = "reborn_x"
CfgExplorationRoom._KEY_reborn_y = "reborn_y"
CfgExplorationRoom._KEY_resID = "resID"

---@return integer
function CfgExplorationRoom:GetKey1() end

---@return CfgExplorationRoom
function CfgExplorationRoom.New() end
