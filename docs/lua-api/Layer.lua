---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@enum Layer
Layer = {
    Layer_Default = 0,
    Layer_UI = 5,
    Layer_UI_2D = 8,
    Layer_ModelRTT = 12,
    Layer_PreEffect = 16,
    Layer_BackEffect = 26,
}
