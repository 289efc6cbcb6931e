---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class SCENE_ELEMENT_DYMICID
SCENE_ELEMENT_DYMICID = {}

SCENE_ELEMENT_DYMICID.STATIC_ELEMENT = 2000
SCENE_ELEMENT_DYMICID.TRANSPORT = 0
SCENE_ELEMENT_DYMICID.WEATHER_OBJ = 1000
