---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@enum Nimbus.TreeMap.CtrlState
Nimbus.TreeMap.CtrlState = {
    Idle = 0,
    Active = 1,
}
