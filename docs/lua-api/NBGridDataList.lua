---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBGridDataList: SignalSet
---@field AddSignal Signal read-only, dispatches (any)
---@field ClearSignal Signal read-only
---@field Count integer read-only
---@field DataChangeSignal Signal read-only, dispatches (any)
---@field InsertSignal Signal read-only, dispatches (integer, any)
---@field MoveSignal Signal read-only, dispatches (integer, integer, any)
---@field RemoveAtSignal Signal read-only, dispatches (integer, any)
---@field RemoveSignal Signal read-only, dispatches (integer, any)
---@field ReplaceSignal Signal read-only, dispatches (integer, any, any)
---@field SetIndexValueSignal Signal read-only, dispatches (integer, any)
---@field SetListSignal Signal read-only
---@field SortSignal Signal read-only
---@field SwapSignal Signal read-only, dispatches (integer, any, integer, any)
---@field UpdataSignal Signal read-only, dispatches (integer)
---@field m_owner NBGrid?
---@overload fun(arg1?: string): NBGridDataList
NBGridDataList = {}

---@param arg1? any
function NBGridDataList:Add(arg1) end

---@param arg1 integer
function NBGridDataList:Back(arg1) end

---@param arg1? any
function NBGridDataList:BackItem(arg1) end

function NBGridDataList:Clear() end

---@param arg1? any
---@return boolean
function NBGridDataList:Contains(arg1) end

---@param arg1? fun(arg1: any): boolean
---@return boolean
function NBGridDataList:Exists(arg1) end

---@param arg1? fun(arg1: any): boolean
---@return any
function NBGridDataList:Find(arg1) end

---@param arg1? fun(arg1: any): boolean
---@return any[]
function NBGridDataList:FindAll(arg1) end

---@param arg1? fun(arg1: any)
function NBGridDataList:ForEach(arg1) end

---@param arg1 integer
function NBGridDataList:Front(arg1) end

---@param arg1? any
function NBGridDataList:FrontItem(arg1) end

---@param arg1 integer
---@return any
function NBGridDataList:Get(arg1) end

---@param arg1? any
---@return integer
function NBGridDataList:IndexOf(arg1) end

---@param arg1 integer
---@param arg2? any
function NBGridDataList:Insert(arg1, arg2) end

---@param arg1 integer
---@param arg2 integer
function NBGridDataList:Move(arg1, arg2) end

---@param arg1? string
---@return NBGridDataList
function NBGridDataList.New(arg1) end

---@param arg1? any
function NBGridDataList:Remove(arg1) end

---@param arg1 integer
function NBGridDataList:RemoveAt(arg1) end

---@param arg1 integer
---@param arg2? any
function NBGridDataList:Replace(arg1, arg2) end

---@param arg1? any
---@param arg2? any
function NBGridDataList:ReplaceItem(arg1, arg2) end

---@param arg1 integer
---@param arg2? any
function NBGridDataList:Set(arg1, arg2) end

---@param arg1 any[]
function NBGridDataList:SetList(arg1) end

---@param arg1? fun(arg1: any, arg2: any): integer
function NBGridDataList:Sort(arg1) end

---@param arg1 integer
---@param arg2 integer
function NBGridDataList:Swap(arg1, arg2) end

---@param arg1? any
---@param arg2? any
function NBGridDataList:SwapItems(arg1, arg2) end

---@param arg1 integer
function NBGridDataList:Updata(arg1) end

---@param arg1? any
function NBGridDataList:UpdataItem(arg1) end

---@return integer
function NBGridDataList:__len() end
