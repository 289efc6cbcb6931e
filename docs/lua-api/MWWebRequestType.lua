---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@enum MWWebRequestType
MWWebRequestType = {
    kInvalid = 0,
    kPhoneIsRegist = 1,
    kPhoneGetVerificationCode = 2,
    kVisitorLogin = 3,
    kVisitorMailBind = 4,
    kUsetLogin = 5,
    kSetPassword = 6,
    kUserRegist = 7,
    kMailIsRegist = 8,
    kMailGetVerCode = 9,
}
