---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@enum EDownLoadError
EDownLoadError = {
    InitError = 0,
    EUrlError = 1,
    EWWWError = 2,
    EBundleError = 3,
}
