---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@enum SDKHelper.ADDRESSFAM
SDKHelper.ADDRESSFAM = {
    IPv4 = 0,
    IPv6 = 1,
}
