---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class MWWebResponse_Outcome: MWWebResponse
MWWebResponse_Outcome = {}

---@return boolean
function MWWebResponse_Outcome:IsError() end

---@return boolean
function MWWebResponse_Outcome:IsSucc() end
