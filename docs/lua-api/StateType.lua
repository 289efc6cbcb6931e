---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@enum StateType
StateType = {
    STATE_OPEN = 0,
    STATE_CREATE = 1,
    STATE_EDIT = 2,
    STATE_VIEW = 3,
    STATE_SAVE = 4,
    STATE_SAVEAS = 5,
    STATE_DEL = 6,
}
