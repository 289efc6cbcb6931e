---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@enum EUIAnchor
EUIAnchor = {
    eTop_Left = 0,
    eTop = 1,
    eTop_Right = 2,
    eLeft = 3,
    eCenter = 4,
    eRight = 5,
    eBottom_Left = 6,
    eBottom = 7,
    eBottom_Right = 8,
    eWindows = 9,
    eUnknow = 10,
    eCount = 11,
}
