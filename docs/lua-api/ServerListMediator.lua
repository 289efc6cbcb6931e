---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class ServerListMediator: Mediator
---@field m_View ServerListUI?
---@overload fun(): ServerListMediator
ServerListMediator = {}

---@return ServerListMediator
function ServerListMediator.New() end
