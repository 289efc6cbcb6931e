---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBDESCrypto
NBDESCrypto = {}

---@param arg1 string
---@param arg2 string
---@return string?
function NBDESCrypto.Decrypt(arg1, arg2) end

---@param arg1 string
---@param arg2 string
---@return string
function NBDESCrypto.Encrypt(arg1, arg2) end

---@return string
function NBDESCrypto.GenerateKey() end
