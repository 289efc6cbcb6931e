---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBWindowDeepManager
NBWindowDeepManager = {}

NBWindowDeepManager.Count = 1000
NBWindowDeepManager.MaxValue = 1000000
NBWindowDeepManager.PopupDeep = 0
