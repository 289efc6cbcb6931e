---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@enum ShaderType
ShaderType = {
    Model = 1,
    Water = 2,
}
