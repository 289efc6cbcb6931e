---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class CfgExplorationRoad
---@field back_flag integer
---@field endDoorIndex integer
---@field end_room integer
---@field id integer
---@field resID integer[]
---@field resID_5_0 integer
---@field resID_5_1 integer
---@field resID_5_2 integer
---@field resID_5_3 integer
---@field resID_5_4 integer
---@field road_index integer
---@field road_length integer
---@field startDoorIndex integer
---@field start_room integer
---@overload fun(): CfgExplorationRoad
CfgExplorationRoad = {}

CfgExplorationRoad._KEY_back_flag = "back_flag"
CfgExplorationRoad._KEY_endDoorIndex = "endDoorIndex"
CfgExplorationRoad._KEY_end_room = "end_room"
CfgExplorationRoad._KEY_id = "id"
CfgExplorationRoad._KEY_resID_5_0 = "resID_5_0"
CfgExplorationRoad._KEY_resID_5_1 = "resID_5_1"
CfgExplorationRoad._KEY_resID_5_2 = "resID_5_2"
CfgExplorationRoad._KEY_resID_5_3 = "resID_5_3"
CfgExplorationRoad._KEY_resID_5_4 = "resID_5_4"
CfgExplorationRoad._KEY_road_index = "road_index"
CfgExplorationRoad._KEY_road_length = "road_length"
CfgExplorationRoad._KEY_startDoorIndex = "startDoorIndex"
CfgExplorationRoad._KEY_start_room = "start_room"

---@return CfgExplorationRoad
function CfgExplorationRoad.New() end
