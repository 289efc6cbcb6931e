---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@enum Nimbus.QualitySetting.QualitySettingType
Nimbus.QualitySetting.QualitySettingType = {
    CameraPost = 1,
    CameraDepth = 2,
    Fog = 3,
    Shader = 4,
    Shadows = 5,
}
