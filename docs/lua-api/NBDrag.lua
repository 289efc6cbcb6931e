---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBDrag: Component
---@field onBeginDrag fun(arg1: Vector2)
---@field onBeginDragWithTrans fun(arg1: Vector2, arg2: Transform?)
---@field onDrag fun(arg1: Vector2)
---@field onDragWithTrans fun(arg1: Vector2, arg2: Transform?)
---@field onEndDrag fun(arg1: Vector2)
---@field onEndDragWithTrans fun(arg1: Vector2, arg2: Transform?)
NBDrag = {}
