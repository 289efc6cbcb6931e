---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class ManagerInstance
---@field ObjectCanvasMgr UI3dObjectCanvasMgr read-only
---@field aliyunOSSMgr AliyunOSSManager read-only
---@field bugupOSSMgr AliyunOSSManager read-only
---@field cfgGame GameConfig read-only
---@field cfgPlatform PlatformConfig read-only
---@field fightMgr FightManage read-only
---@field gfxInvoker AsyncActionProcessor read-only
---@field hardWare HardWareManager read-only
---@field modelRTTMgr ModelRTTMgr read-only
---@field setting SettingManager read-only
---@field uiDynamicAtlas UIDynamicAtlas read-only
ManagerInstance = {}
