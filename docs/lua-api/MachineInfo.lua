---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class MachineInfo
MachineInfo = {}

function MachineInfo.AutoChooseQualityLevel() end

---@return string
function MachineInfo.DumpSystemInfo() end
