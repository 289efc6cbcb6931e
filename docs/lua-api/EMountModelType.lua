---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@enum EMountModelType
EMountModelType = {
    eMountZhan = 1,
    eMountZuo = 2,
    eMountFei = 3,
}
