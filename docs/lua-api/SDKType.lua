---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@enum SDKType
SDKType = {
    SDK_NONE = 0,
    SDK_QUARTO = 1,
    SDK_THIRD_PARTY = 2,
}
