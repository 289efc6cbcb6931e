---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class VideoOper: Oper
---@field dir Vector3
---@field isDontDestroyOnLoad boolean
---@field onFinshPlay fun()
---@field onStartPlay fun()
---@field pos Vector3
---@overload fun(arg1: integer): VideoOper
VideoOper = {}

---@param arg1 integer
---@return VideoOper
function VideoOper.New(arg1) end
