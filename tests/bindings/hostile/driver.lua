-- Finds arguments that a bound function accepts, then spoils them one at a time. Objects come from the results of
-- other bound functions, so a class is reached as soon as scripts can reach it.
local driver = {}

local kindBits = {["nil"] = 1, boolean = 2, number = 8, string = 16, table = 32, ["function"] = 64, userdata = 128}
local anyKind = 2047
local plain = {1, "sample", true, {}, function() end}

local objects, classNames, byExpected = {}, {}, {}
local faults, missing, reached, total = {}, {}, 0, 0
-- Tried first for every object argument, so that inherited members meet it.
local preferred

local function has(kinds, value)
    return bit.band(kinds, kindBits[type(value)] or 0) ~= 0
end

local function keep(value)
    local class = type(value) == "userdata" and getmetatable(value)
    if class and not IsNull(value) and IsNull(objects[tostring(class)]) then
        classNames[#classNames + 1] = objects[tostring(class)] == nil and tostring(class) or nil
        objects[tostring(class)] = value
    elseif type(value) == "table" and type(rawget(value, 1)) == "userdata" then
        keep(value[1])
    end
end

-- Gives the error, and the position of the argument at fault if one is.
local function try(call, arguments, count)
    local succeeded, result = pcall(call, unpack(arguments, 1, count))
    if succeeded then
        return keep(result)
    end
    return result, result:find("^bad %a+ [#f]") ~= nil
end

-- Arguments are read in order, so the complaint changes as soon as the first bad one is mended.
local function mend(call, arguments, count, position, complaint)
    local function fits(candidate)
        arguments[position] = candidate
        return not IsNull(candidate) and try(call, arguments, count) ~= complaint:gsub("got .*%)$", function()
            return "got " .. tostring(getmetatable(candidate)) .. ")"
        end)
    end
    local expected = complaint:match("%(([%w_.<>:, ]+) expected") or complaint
    if fits(preferred) then
        return true
    end
    if byExpected[expected] == false then
        return false
    end
    if IsNull(objects[expected]) then
        keep(Entity.New("sample"))
        keep(select(2, pcall(function() return Entity.New("host"):AddComponent(expected:match("[^.]+$")) end)))
    end
    if fits(objects[expected]) or fits(byExpected[expected]) then
        return true
    end
    for _, name in ipairs(classNames) do
        if fits(objects[name]) then
            byExpected[expected] = objects[name]
            return true
        end
    end
    byExpected[expected], missing[expected] = false, true
    return false
end

-- A file handle stands in for each object that is not yet found.
local function acceptedArguments(call, kinds)
    local arguments = {}
    for position, allowed in ipairs(kinds) do
        arguments[position] = io.stdout
        for i = #plain, 1, -1 do
            arguments[position] = has(allowed, plain[i]) and plain[i] or arguments[position]
        end
    end
    for position = 1, #kinds do
        if arguments[position] == io.stdout then
            local complaint, aboutArgument = try(call, arguments, #kinds)
            if aboutArgument and not mend(call, arguments, #kinds, position, complaint) then
                if not has(kinds[position], nil) then
                    return arguments, false
                end
                arguments[position] = nil
            end
        end
    end
    return arguments, true
end

function driver:BeginRound(samples, ...)
    for _, sample in ipairs(samples) do
        keep(sample)
    end
    for i = 1, select("#", ...) do
        keep((select(i, ...)))
    end
    byExpected, missing = {}, {}
end

function driver:Prefer(object)
    preferred = object
end

function driver:Gather(_, call, kinds)
    try(call, acceptedArguments(call, kinds), #kinds)
end

local function badValues()
    local entity = Entity.New("gone")
    local transform = entity.Transform
    entity:DestroyNow()
    local loop = {}
    loop[1], loop.self = loop, loop
    return {
        false, 0, -1, 0.5, 255, 2^31 - 1, -2^31, 2^32, 2^63, 3e38, -1e308, 0/0, math.huge, "", "\255\0{0", {}, {{}, 1},
        loop, function() error("bad callback") end, coroutine.create(print), io.stdout, Vector4(), entity, transform,
    }
end

-- A destroyed component of the class of the given one, for the component classes.
local function destroyedTwin(value)
    local class = type(value) == "userdata" and tostring(getmetatable(value)):match("[^.]+$")
    local made, twin = pcall(function() return class and Entity.New("twin"):AddComponent(class) end)
    if not made or not twin or IsNull(twin) then
        return nil
    end
    twin.Entity:DestroyNow()
    return twin
end

function driver:Attack(name, call, kinds, isOverloaded)
    local bad = badValues()
    local _, complete = acceptedArguments(call, kinds)
    total, reached = total + 1, reached + (complete and 1 or 0)
    try(call, {}, 0)
    for position, allowed in ipairs(kinds) do
        local arguments = acceptedArguments(call, kinds)
        local values = {unpack(bad)}
        values[#values + 1] = destroyedTwin(arguments[position])
        -- The turn after the last value is that of nil.
        for i = 1, #values + 1 do
            local value = values[i]
            arguments[position] = value
            local refused = try(call, arguments, #kinds)
            local converts = value == nil or type(value) == "number" or bit.band(allowed, anyKind) == anyKind
            local mustRefuse = not converts and (not has(allowed, value) or IsNull(value))
            if mustRefuse and not refused and not isOverloaded then
                faults[#faults + 1] = ("%s took a bad %s at position %d"):format(name, type(value), position)
            end
        end
    end
end

function driver:Faults()
    return faults
end

-- The classes of which no object was found, in order.
function driver:Missing()
    local names = {}
    for name in pairs(missing) do
        names[#names + 1] = name
    end
    table.sort(names)
    return names
end

function driver:Summary()
    return ("%d of %d functions were given live objects; %d classes had objects"):format(reached, total, #classNames)
end

return driver
