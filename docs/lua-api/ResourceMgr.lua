---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class ResourceMgr
---@field mInitLanguageByInspector boolean static
---@field mLanguage string static, read-only
---@field mLanguageListByInspector table<integer, string> static
---@field m_AnimationMgr NBResourceManager static, read-only
---@field m_AudioMgr NBResourceManager static, read-only
---@field m_LanResMgr NBResourceManager static, read-only
---@field m_ResMgr NBResourceManager static, read-only
---@field m_SceneMgr NBResourceManager static, read-only
---@field m_UIResMgr NBResourceManager static, read-only
ResourceMgr = {}

---@param arg1 integer
---@param arg2 integer
---@return integer
function ResourceMgr.ChangeToRealID(arg1, arg2) end

function ResourceMgr.InitLanguageByInspector() end

---@param arg1 integer
---@param arg2? fun(arg1: Texture)
function ResourceMgr.LoadTexture(arg1, arg2) end

---@param arg1? NBRawImage
---@param arg2 integer
---@param arg3 integer
function ResourceMgr.RemoveTextureSubReference(arg1, arg2, arg3) end

---@param arg1? RawImage
---@param arg2 integer
---@param arg3 integer
---@param arg4? fun()
---@return NBResourceBase
---@overload fun(arg1?: RawImage, arg2: integer, arg3?: fun()): NBResourceBase
---@overload fun(arg1?: Image, arg2: integer, arg3: integer, arg4?: fun()): NBResourceBase
---@overload fun(arg1?: Image, arg2: integer, arg3?: fun()): NBResourceBase
function ResourceMgr.SetTexture(arg1, arg2, arg3, arg4) end

---@param arg1? NBRawImage
---@param arg2 integer
---@param arg3 integer
---@param arg4? fun()
---@return NBResourceBase
---@overload fun(arg1?: NBRawImage, arg2: integer, arg3?: fun()): NBResourceBase
function ResourceMgr.SetTextureAddReference(arg1, arg2, arg3, arg4) end

---@param arg1 integer
function ResourceMgr.UnLoadNoReference(arg1) end
