---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@enum MobileGPUs
MobileGPUs = {
    Unknown = -1,
    PowerVR = 0,
    Adreno = 1,
    Tegra = 2,
    Mali = 3,
    Max = 4,
}
