---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class MWMailIsRegist: MWWebData
---@overload fun(arg1: string, arg2: string): MWMailIsRegist
MWMailIsRegist = {}

---@param arg1 string
---@param arg2 string
---@return MWMailIsRegist
function MWMailIsRegist.New(arg1, arg2) end
