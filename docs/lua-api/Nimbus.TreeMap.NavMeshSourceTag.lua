---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Nimbus.TreeMap.NavMeshSourceTag: Component
---@field RoadMesh Component[]
Nimbus.TreeMap.NavMeshSourceTag = {}

function Nimbus.TreeMap.NavMeshSourceTag:LocalCollect() end

function Nimbus.TreeMap.NavMeshSourceTag:RemoveCollect() end
