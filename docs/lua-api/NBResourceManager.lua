---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBResourceManager
---@field Init boolean read-only
---@field SvnVersion integer
---@field m_loadAsset boolean read-only
---@field m_resLevList table<integer, string[]> static
---@field m_resLevSizeList table<integer, integer> static
---@field resType string
---@overload fun(arg1?: integer, arg2?: boolean): NBResourceManager
NBResourceManager = {}

---@param arg1 integer
---@param arg2? NBResourceBase[]
---@return NBResourceBase[]
function NBResourceManager:AddResToList(arg1, arg2) end

---@return table<integer, NBResourceBase>
function NBResourceManager:GetAllResource() end

---@param arg1 string
---@return NBResourceBase
function NBResourceManager:GetResource(arg1) end

---@param arg1 integer
---@return NBResourceBase
function NBResourceManager:GetResourceById(arg1) end

---@param arg1 string
---@return integer
function NBResourceManager:GetResourceID(arg1) end

---@param arg1 string
---@return boolean
function NBResourceManager:GetResourceID2(arg1) end

---@param arg1 string
---@param arg2 string
---@param arg3 integer
---@param arg4 boolean
---@param arg5? fun(arg1: string, arg2: string, arg3: string)
---@return Routine|function
function NBResourceManager:InitConfigByText(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 string
---@param arg2 string
function NBResourceManager:InitResourceByConfig(arg1, arg2) end

---@param arg1 integer
---@param arg2 boolean
---@param arg3? fun(arg1: Asset)
---@param arg4? fun(arg1: EDownLoadError, arg2: string)
---@return NBResourceBase
---@overload fun(self: NBResourceManager, arg1: NBResourceBase, arg2: boolean, arg3?: fun(arg1: Asset), arg4?: fun(arg1: EDownLoadError, arg2: string)): NBResourceBase
function NBResourceManager:Load(arg1, arg2, arg3, arg4) end

---@param arg1? integer
---@param arg2? boolean
---@return NBResourceManager
function NBResourceManager.New(arg1, arg2) end

---@param arg1 boolean
function NBResourceManager:ReleaseAll(arg1) end

---@param arg1 integer
---@return boolean
function NBResourceManager:ResourceIsLoadedToAsset(arg1) end

---@param arg1 boolean
function NBResourceManager:UnloadAll(arg1) end

---@param arg1 integer
---@return Routine|function
function NBResourceManager:WaitLoadAndDone(arg1) end
