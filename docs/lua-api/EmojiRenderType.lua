---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@enum EmojiRenderType
EmojiRenderType = {
    RenderGroup = 0,
    RenderUnit = 1,
    RenderBoth = 2,
}
