---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class ETags
ETags = {}

ETags.Tag_Block = "Block"
ETags.Tag_DarkMine = "DarkMine"
ETags.Tag_Road = "Road"
ETags.Tag_Terrain = "Terrain"
