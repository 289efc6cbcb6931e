---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Tools
Tools = {}

---@param arg1? any
---@return integer|string
function Tools.EnumToULong(arg1) end

---@param arg1? any
---@return integer
function Tools.EnumToUint(arg1) end

---@param arg1? any
---@return integer
function Tools.EnumToint(arg1) end

---@param arg1 integer
---@return Camera?
function Tools.FindCameraForLayer(arg1) end

---@return number
function Tools.GetTimeScale() end

---@param arg1 integer|string
---@return integer
function Tools.LongToUint(arg1) end

---@param arg1 integer|string
---@return integer
function Tools.LongToint(arg1) end

---@param arg1 integer
---@return integer[]
function Tools.NumToMutiBit(arg1) end

---@param arg1? any
---@return Vector3
function Tools.OutScreenOff3DPos(arg1) end

---@param arg1 Vector3
---@return Vector3
function Tools.OutScreenOffPos(arg1) end

---@param arg1 string
---@return string
function Tools.ParseText(arg1) end

---@param arg1 ByteBuffer
---@return string
function Tools.ReadIntToString(arg1) end

---@param arg1? any
---@return any
function Tools.ResourceBaseToResourceMaterial(arg1) end

---@param arg1 Camera
---@param arg2 integer
---@param arg3 boolean
function Tools.SetCameraMask(arg1, arg2, arg3) end

---@param arg1 number
function Tools.SetTimeScale(arg1) end

---@param arg1 Entity
---@param arg2 integer
function Tools.SetUIDeep(arg1, arg2) end

---@param arg1 table<integer, any>
---@return any[]
function Tools.SortedList_uint_BattleCharacter_ValueToList(arg1) end

---@param arg1 string
---@param arg2 integer
---@return string
function Tools.SubFrontStringByBytes(arg1, arg2) end

---@param arg1 integer|string
---@return integer
function Tools.ULongToUint(arg1) end

---@param arg1 integer|string
---@return integer
function Tools.ULongToint(arg1) end
