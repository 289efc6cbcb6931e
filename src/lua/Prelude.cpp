#include "lua/Machine.h"

namespace Nimbus::Lua {

// Member look-up is written in Lua so that the machine can compile it into its callers.
const std::string_view Prelude = R"lua(
local collect = ...
local error, ipairs, pairs, rawget, rawset, setmetatable, tostring, type =
    error, ipairs, pairs, rawget, rawset, setmetatable, tostring, type
local create, resume, status, traceback, sort =
    coroutine.create, coroutine.resume, coroutine.status, debug.traceback, table.sort

local helpers = {
    identities = setmetatable({}, {__mode = "v"}),
    functions = setmetatable({}, {__mode = "v"}),
}
local operators = {"__add", "__sub", "__mul", "__div", "__mod", "__unm", "__eq", "__lt", "__le", "__len", "__call"}

local function find(class, group, key)
    local member = class[group][key]
    for _, base in ipairs(class.bases) do
        if member ~= nil then
            break
        end
        -- A base's constructor would make the wrong class.
        member = key ~= "New" and find(base, group, key) or nil
    end
    return member
end

function helpers.newClass(name)
    local class = {name = name, bases = {}, members = {}, getters = {}, setters = {}, staticGetters = {},
        staticSetters = {}, known = {}, knownGetters = {}}
    class.public = setmetatable({}, {
        __metatable = false,
        __tostring = function() return class.name end,
        __index = function(_, key)
            local getter = class.members[key] == nil and find(class, "staticGetters", key)
            if getter then
                return (getter())
            end
            return find(class, "members", key)
        end,
        __newindex = function(_, key, value)
            local setter = find(class, "staticSetters", key)
            if setter then
                setter(value)
            elseif type(value) == "function" and class.members[key] == nil then
                class.members[key] = value
            else
                error(class.name .. "." .. tostring(key) .. " cannot be set", 2)
            end
        end,
        __call = function(_, ...)
            return (class.members.New or error(class.name .. " has no constructor", 2))(...)
        end,
    })
    return class
end

function helpers.publish(class, name)
    class.name = name
    local scope = _G
    for part in name:gmatch("([^.]+)%.") do
        if rawget(scope, part) == nil then
            rawset(scope, part, {})
        end
        scope = rawget(scope, part)
    end
    local last = name:match("[^.]+$")
    local earlier = rawget(scope, last)
    if earlier ~= class.public and type(earlier) == "table" then
        if getmetatable(earlier) == false then
            error("two classes are named " .. name)
        end
        -- Nested names that were registered first.
        for key, value in pairs(earlier) do
            rawset(class.public, key, value)
        end
    end
    rawset(scope, last, class.public)
end

-- A class's own member hides an inherited one of either kind.
local function learn(class, from, key)
    class.known[key], class.knownGetters[key] = from.members[key], from.getters[key]
    if from.members[key] ~= nil or from.getters[key] then
        return true
    end
    for _, base in ipairs(from.bases) do
        if learn(class, base, key) then
            return true
        end
    end
    return false
end

function helpers.metatable(class, isInline)
    local known, knownGetters = class.known, class.knownGetters
    local meta = {__metatable = class.public, __gc = not isInline and collect or nil}
    function meta.__index(self, key)
        local member = known[key]
        if member ~= nil then
            return member
        end
        if knownGetters[key] or (type(key) == "string" and learn(class, class, key)) then
            local getter = knownGetters[key]
            if getter then
                return getter(self)
            end
            return known[key]
        end
        local fallback = find(class, "members", "__index")
        return fallback and fallback(self, key)
    end
    function meta.__newindex(self, key, value)
        local setter = class.setters[key] or find(class, "setters", key)
        if setter then
            return setter(self, value)
        end
        local fallback = not find(class, "getters", key) and find(class, "members", "__newindex")
        return (fallback or error(class.name .. "." .. tostring(key) .. " cannot be set", 2))(self, key, value)
    end
    helpers.operators(class, meta)
    return meta
end

-- Also run again for every metatable made so far when an operator is bound late, after a constant made an object.
function helpers.operators(class, meta)
    for _, name in ipairs(operators) do
        meta[name] = find(class, "members", name)
    end
    meta.__tostring = find(class, "members", "ToString") or function() return class.name end
end

local function before(a, b)
    if type(a) ~= type(b) then
        return type(a) < type(b)
    end
    return (type(a) == "number" or type(a) == "string") and a < b
end

function helpers.entries(map)
    local keys, entries = {}, {}
    for key in pairs(map) do
        keys[#keys + 1] = key
    end
    sort(keys, before)
    for i, key in ipairs(keys) do
        entries[2 * i - 1], entries[2 * i] = key, map[key]
    end
    return entries
end

-- Each call of the result runs `body` to its next yield, and gives what to wait for, or false at the end.
function helpers.stepper(body)
    local thread = create(body)
    return function()
        local succeeded, yielded = resume(thread)
        if not succeeded then
            error(traceback(thread, tostring(yielded)), 0)
        end
        return status(thread) ~= "dead" and (yielded or true)
    end
end

return helpers
)lua";

} // namespace Nimbus::Lua
