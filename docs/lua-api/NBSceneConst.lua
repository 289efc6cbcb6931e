---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBSceneConst
NBSceneConst = {}

NBSceneConst.CJBone = "CJBones"
NBSceneConst.CJRes = "CJ"
NBSceneConst.Colliders = "Colliders"
NBSceneConst.Trap = "Trap"
