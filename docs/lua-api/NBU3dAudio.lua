---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBU3dAudio
---@field AudioClip AudioClip read-only
---@field ID integer read-only
---@field IsResLoadFail boolean read-only
---@field Key integer read-only
---@overload fun(arg1: integer, arg2?: fun(arg1: NBU3dAudio), arg3?: boolean): NBU3dAudio
---@overload fun(arg1: integer, arg2: integer, arg3?: fun(arg1: NBU3dAudio), arg4?: boolean): NBU3dAudio
NBU3dAudio = {}

function NBU3dAudio:Destroy() end

---@param arg1 integer
---@param arg2? fun(arg1: NBU3dAudio)
---@param arg3? boolean
---@return NBU3dAudio
---@overload fun(arg1: integer, arg2: integer, arg3?: fun(arg1: NBU3dAudio), arg4?: boolean): NBU3dAudio
function NBU3dAudio.New(arg1, arg2, arg3) end

---@param arg1 integer
function NBU3dAudio:RefreshDynObject(arg1) end
