---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBResourceBase
---@field AssetID integer
---@field BelongResMgr NBResourceManager?
---@field IsDone boolean
---@field Levle integer
---@field MainAsset NBAssetsInfo read-only
---@field Res Asset read-only
---@field m_curLevel integer static
---@field m_loadAsset boolean read-only
---@field referenceCount integer
---@field skipWaitDownLoad boolean
---@overload fun(arg1?: EDownLoadFormat, arg2?: boolean): NBResourceBase
NBResourceBase = {}

---@param arg1 boolean
---@param arg2? fun(arg1: Asset)
---@param arg3? fun(arg1: EDownLoadError, arg2: string)
function NBResourceBase:Load(arg1, arg2, arg3) end

---@param arg1? EDownLoadFormat
---@param arg2? boolean
---@return NBResourceBase
function NBResourceBase.New(arg1, arg2) end

function NBResourceBase:Release() end

---@param arg1 string
---@param arg2 string
---@param arg3 string
---@param arg4 integer
function NBResourceBase:SetDependAssets(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@param arg2 string
---@param arg3 string
---@param arg4 integer
function NBResourceBase:SetMainAsset(arg1, arg2, arg3, arg4) end

function NBResourceBase:Stop() end

---@param arg1 boolean
function NBResourceBase:Unload(arg1) end

function NBResourceBase:UnloadAssets() end

---@return Routine|function
function NBResourceBase:WaitLoadAndDone() end
