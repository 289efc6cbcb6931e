---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBAtlasImage: Image, Component
NBAtlasImage = {}

---@param arg1 string
function NBAtlasImage:SetImage(arg1) end
