---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class AliyunOSSManager
---@field instance AliyunOSSManager static, read-only
---@overload fun(): AliyunOSSManager
AliyunOSSManager = {}

AliyunOSSManager.CLIENTEXCEPTION = 2
AliyunOSSManager.OSSEXCEPTION = 1
AliyunOSSManager.SUCCESS = 0

---@param arg1 string
---@param arg2 string
---@param arg3? fun(arg1: integer, arg2: boolean, arg3: string)
function AliyunOSSManager:DoesObjectExist(arg1, arg2, arg3) end

---@param arg1 string
---@param arg2 string
---@param arg3 string
---@param arg4? fun(arg1: integer, arg2: string)
function AliyunOSSManager:GetObject(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@param arg2 string
---@param arg3 string
function AliyunOSSManager:InitAliyunOSS(arg1, arg2, arg3) end

---@return AliyunOSSManager
function AliyunOSSManager.New() end

---@param arg1 string
---@param arg2 string
---@param arg3 string
---@param arg4? fun(arg1: integer, arg2: string)
function AliyunOSSManager:PutObjectFromFile(arg1, arg2, arg3, arg4) end
