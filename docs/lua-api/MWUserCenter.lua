---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class MWUserCenter
---@field bLogining boolean read-only
---@field curLoginInfo MWLoginInfo read-only
---@field token string read-only
MWUserCenter = {}

function MWUserCenter:Exit() end

---@param arg1 MWLoginInfo
function MWUserCenter:Login(arg1) end

function MWUserCenter:LoginFail() end

function MWUserCenter:Record() end

---@param arg1 string
function MWUserCenter:SetPassword(arg1) end

---@param arg1 string
function MWUserCenter:SetServerName(arg1) end

---@param arg1 string
function MWUserCenter:SetToken(arg1) end

---@param arg1 MWLoginInfo
function MWUserCenter:VisitorBind(arg1) end
