---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Nimbus.TreeMap.LinkAppearCtrl: Component
---@field AppearRange number
---@field Chunks Transform[] read-only
---@field LimitState Nimbus.TreeMap.CtrlState read-only
---@field SubCount integer read-only
---@field link Nimbus.TreeMap.NBLinkBehavior? read-only
Nimbus.TreeMap.LinkAppearCtrl = {}

---@return boolean
function Nimbus.TreeMap.LinkAppearCtrl:GetForbid() end

---@return integer
function Nimbus.TreeMap.LinkAppearCtrl:GetState() end

function Nimbus.TreeMap.LinkAppearCtrl:HideChunks() end

---@return Routine|function
function Nimbus.TreeMap.LinkAppearCtrl:HideLinkByAnim() end

function Nimbus.TreeMap.LinkAppearCtrl:Init() end

---@param arg1 boolean
function Nimbus.TreeMap.LinkAppearCtrl:SetForbid(arg1) end

---@param arg1 boolean
function Nimbus.TreeMap.LinkAppearCtrl:SetObstacle(arg1) end

---@param arg1 number
function Nimbus.TreeMap.LinkAppearCtrl:SetRange(arg1) end

---@param arg1 boolean
function Nimbus.TreeMap.LinkAppearCtrl:SetShowState(arg1) end

---@param arg1 boolean
function Nimbus.TreeMap.LinkAppearCtrl:SetState(arg1) end

function Nimbus.TreeMap.LinkAppearCtrl:ShowChunks() end

---@return Routine|function
function Nimbus.TreeMap.LinkAppearCtrl:ShowLinkByAnim() end
