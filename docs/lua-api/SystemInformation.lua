---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class SystemInformation
SystemInformation = {}

---@return MobileGPUs
function SystemInformation.GetMobileGPU() end

---@return string
function SystemInformation.GetSupportTextureFormats() end

---@return string
function SystemInformation.GetSystemInfo() end
