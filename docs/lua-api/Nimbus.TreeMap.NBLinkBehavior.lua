---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Nimbus.TreeMap.NBLinkBehavior: Component
---@field AppearRange number
---@field Data CfgExplorationRoad? read-only
---@field EndJoin Nimbus.TreeMap.NBJoinBehaviour read-only
---@field HideAnimation AnimationClip
---@field LineCount integer
---@field NormalDis Vector3 read-only
---@field NormalLength number
---@field ShowAnimation AnimationClip
---@field StartJoin Nimbus.TreeMap.NBJoinBehaviour read-only
Nimbus.TreeMap.NBLinkBehavior = {}

function Nimbus.TreeMap.NBLinkBehavior:CalcJoinPoint() end
