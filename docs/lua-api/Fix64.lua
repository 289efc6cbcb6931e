---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Fix64
---@field RawValue integer|string read-only
---@overload fun(arg1?: integer): Fix64
Fix64 = {}

---@type Fix64
Fix64.EightPointRound = nil
---@type Fix64
Fix64.Half = nil
---@type Fix64
Fix64.HalfRound = nil
---@type Fix64
Fix64.Hundred = nil
---@type Fix64
Fix64.Ln2 = nil
---@type Fix64
Fix64.Log2Max = nil
---@type Fix64
Fix64.Log2Min = nil
---@type Fix64
Fix64.LutInterval = nil
Fix64.MAX_VALUE = 9223372036854775807
Fix64.MIN_VALUE = -9223372036854775808
---@type Fix64
Fix64.MaxField = nil
---@type Fix64
Fix64.MaxValue = nil
---@type Fix64
Fix64.MinCheck = nil
---@type Fix64
Fix64.MinValue = nil
---@type Fix64
Fix64.MinusOne = nil
---@type Fix64
Fix64.One = nil
---@type Fix64
Fix64.Pi = nil
---@type Fix64
Fix64.PiInv = nil
---@type Fix64
Fix64.PiOver2 = nil
---@type Fix64
Fix64.PiOver2Inv = nil
---@type Fix64
Fix64.PiTimes2 = nil
Fix64.Precision = 2.3283064365386963e-10
---@type Fix64
Fix64.Quarter = nil
---@type Fix64
Fix64.QuarterRound = nil
---@type Fix64
Fix64.Ten = nil
---@type Fix64
Fix64.Thousand = nil
---@type Fix64
Fix64.TotalRound = nil
---@type Fix64
Fix64.Two = nil
---@type Fix64
Fix64.Zero = nil

---@param arg1 Fix64
---@return Fix64
function Fix64.Abs(arg1) end

---@param arg1 Fix64
---@return Fix64
function Fix64.Acos(arg1) end

---@param arg1 Fix64
---@param arg2 Fix64
---@return Fix64
function Fix64.AngleX(arg1, arg2) end

---@param arg1 Fix64Vector3
---@return Fix64
function Fix64.AngleY(arg1) end

---@param arg1 Fix64
---@return Fix64
function Fix64.Atan(arg1) end

---@param arg1 Fix64
---@param arg2 Fix64
---@return Fix64
function Fix64.Atan2(arg1, arg2) end

---@param arg1 Fix64
---@return Fix64
function Fix64.Ceiling(arg1) end

---@param arg1 Fix64
---@return integer
function Fix64:CompareTo(arg1) end

---@param arg1 Fix64
---@return Fix64
function Fix64.Cos(arg1) end

---@param arg1 Fix64
---@return boolean
function Fix64:Equals(arg1) end

---@param arg1 Fix64
---@return Fix64
function Fix64.FastAbs(arg1) end

---@param arg1 Fix64
---@param arg2 Fix64
---@return Fix64
function Fix64.FastAdd(arg1, arg2) end

---@param arg1 Fix64
---@return Fix64
function Fix64.FastCos(arg1) end

---@param arg1 Fix64
---@param arg2 Fix64
---@return Fix64
function Fix64.FastMod(arg1, arg2) end

---@param arg1 Fix64
---@param arg2 Fix64
---@return Fix64
function Fix64.FastMul(arg1, arg2) end

---@param arg1 Fix64
---@return Fix64
function Fix64.FastSin(arg1) end

---@param arg1 Fix64
---@param arg2 Fix64
---@return Fix64
function Fix64.FastSub(arg1, arg2) end

---@param arg1 Fix64
---@return Fix64
function Fix64.Floor(arg1) end

---@param arg1 number
---@return Fix64
function Fix64.FromFloat(arg1) end

---@param arg1 integer|string
---@return Fix64
function Fix64.FromRaw(arg1) end

---@param arg1 Fix64
---@return Fix64Vector3
function Fix64.GetDirY(arg1) end

---@return integer
function Fix64:GetHashCode() end

---@param arg1 Fix64
---@return Fix64
function Fix64.Ln(arg1) end

---@param arg1? integer
---@return Fix64
function Fix64.New(arg1) end

---@param arg1 Fix64
---@param arg2 Fix64
---@return Fix64
function Fix64.Pow(arg1, arg2) end

---@param arg1 Fix64
---@return Fix64
function Fix64.Round(arg1) end

---@param arg1 Fix64
---@return integer
function Fix64.Sign(arg1) end

---@param arg1 Fix64
---@return Fix64
function Fix64.Sin(arg1) end

---@param arg1 Fix64
---@return Fix64
function Fix64.Sqrt(arg1) end

---@param arg1 Fix64
---@return Fix64
function Fix64.Tan(arg1) end

---@return number
function Fix64:ToFloat() end

---@return integer
function Fix64:ToInt() end

---@return string
function Fix64:ToString() end

---@param arg1 Fix64
---@return Fix64
function Fix64:__add(arg1) end

---@param arg1 Fix64
---@return Fix64
function Fix64:__div(arg1) end

---@param arg1 Fix64
---@return boolean
function Fix64:__eq(arg1) end

---@param arg1 Fix64
---@return boolean
function Fix64:__le(arg1) end

---@param arg1 Fix64
---@return boolean
function Fix64:__lt(arg1) end

---@param arg1 Fix64
---@return Fix64
function Fix64:__mod(arg1) end

---@param arg1 Fix64
---@return Fix64
function Fix64:__mul(arg1) end

---@param arg1 Fix64
---@return Fix64
function Fix64:__sub(arg1) end

---@param ... any
---@return Fix64
function Fix64:__unm(...) end
