---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Nimbus.TreeMap.RoomAppearCtrl: Component
---@field AnimationTime number read-only
---@field AppearRange number
---@field Chunks Transform[]
---@field HideAnimation AnimationClip
---@field LimitState Nimbus.TreeMap.CtrlState read-only
---@field ShowAnimation AnimationClip
---@field SubCount integer read-only
---@field room Nimbus.TreeMap.NBNodeBehavior? read-only
Nimbus.TreeMap.RoomAppearCtrl = {}

---@return boolean
function Nimbus.TreeMap.RoomAppearCtrl:GetForbid() end

---@return integer
function Nimbus.TreeMap.RoomAppearCtrl:GetState() end

function Nimbus.TreeMap.RoomAppearCtrl:HideChunks() end

---@return Routine|function
function Nimbus.TreeMap.RoomAppearCtrl:HideRoomByAnim() end

---@param arg1 boolean
function Nimbus.TreeMap.RoomAppearCtrl:SetForbid(arg1) end

---@param arg1 number
function Nimbus.TreeMap.RoomAppearCtrl:SetRange(arg1) end

---@param arg1 boolean
function Nimbus.TreeMap.RoomAppearCtrl:SetShowState(arg1) end

---@param arg1 boolean
function Nimbus.TreeMap.RoomAppearCtrl:SetState(arg1) end

function Nimbus.TreeMap.RoomAppearCtrl:ShowChunks() end

---@return Routine|function
function Nimbus.TreeMap.RoomAppearCtrl:ShowRoomByAnim() end
