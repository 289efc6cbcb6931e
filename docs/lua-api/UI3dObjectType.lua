---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@enum UI3dObjectType
UI3dObjectType = {
    kModel = 1,
    kEffect = 2,
    kTexture = 3,
    kSprite = 4,
}
