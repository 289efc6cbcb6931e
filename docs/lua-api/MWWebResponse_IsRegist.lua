---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class MWWebResponse_IsRegist: MWWebResponse
MWWebResponse_IsRegist = {}

---@return boolean
function MWWebResponse_IsRegist:IsError() end

---@return boolean
function MWWebResponse_IsRegist:IsRegist() end

---@return boolean
function MWWebResponse_IsRegist:IsUnRegist() end
