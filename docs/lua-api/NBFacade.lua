---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBFacade
---@field commandMap CommandMap read-only
---@field mediatorMap MediatorMap read-only
---@overload fun(): NBFacade
NBFacade = {}

---@return NBFacade
function NBFacade.New() end

function NBFacade:Showdown() end

function NBFacade:Startup() end
