---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@enum EventTriggerType
EventTriggerType = {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Select = 5,
    UpdateSelected = 6,
}
