---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class SceneRender
SceneRender = {}

function SceneRender:Render() end

function SceneRender:StartRender() end

function SceneRender:StopRender() end
