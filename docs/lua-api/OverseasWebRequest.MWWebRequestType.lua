---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@enum OverseasWebRequest.MWWebRequestType
OverseasWebRequest.MWWebRequestType = {
    kInvalid = 0,
    kGetBindGoogleAcc = 1,
    KGetBindFBAcc = 2,
    kBindGoogle = 3,
    KBindFB = 4,
}
