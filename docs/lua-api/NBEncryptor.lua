---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBEncryptor
---@field defultEncryptKey string static
---@field encryptOffset integer static
---@field keyByte string static
NBEncryptor = {}

---@param arg1 string
---@param arg2 string
---@return string
function NBEncryptor.Decrypt(arg1, arg2) end

---@param arg1 string
---@return string
function NBEncryptor.DecryptData(arg1) end

---@param arg1 string
---@return string
function NBEncryptor.DecryptFile(arg1) end

---@param arg1 string
---@return string
function NBEncryptor.DecryptFileByte(arg1) end

---@param arg1 string
---@return string
function NBEncryptor.DecryptKey(arg1) end

---@param arg1 string
---@param arg2 string
---@param arg3 boolean
---@return string
function NBEncryptor.Encrypt(arg1, arg2, arg3) end

---@param arg1 string
---@return string
---@overload fun(arg1: string, arg2: string, arg3: boolean): string
function NBEncryptor.EncryptFile(arg1) end

---@param arg1 string
---@return string
function NBEncryptor.EncryptFileByte(arg1) end

---@param arg1 string
---@return string
function NBEncryptor.EncryptKey(arg1) end

---@param arg1 string
---@param arg2 string
---@return string
function NBEncryptor.Encryptor(arg1, arg2) end

---@param arg1 string
---@param arg2 string
---@return string
function NBEncryptor.EncryptorByte(arg1, arg2) end

---@param arg1 string
---@return EncryptInfo
function NBEncryptor.GetEncrypInfo(arg1) end

---@param arg1 string
---@return string
function NBEncryptor.ProguardDeEncrypt(arg1) end

---@param arg1 string
---@param arg2 string
---@return string
function NBEncryptor.ProguardEncrypt(arg1, arg2) end
