/*
 * Turns JSON text into values and calls registered or script functions by name. An argument text
 * is parsed, checked to be an array and then read element by element, either by its JSON type or
 * by the type that the element names; a named type can also read a registered field. Registry
 * fields and methods are reached in debug mode only. Bad input and failing calls are logged and
 * give an empty result.
 */
#include "tools/debug/DebuggerTool.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "config/PlatformConfig.h"
#include "framework/log/Log.h"
#include "framework/util/BoundedJson.h"
#include "lua/LuaScriptManager.h"
#include "platform/core/Fields.h"
#include "tools/debug/DebugRegistry.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace Nimbus {

namespace {

using Json = nlohmann::json;

/// A JSON scalar as its value; arrays and objects as their text.
Value FromJson(const Json& node) {
    switch (node.type()) {
    case Json::value_t::null:
        return {};
    case Json::value_t::boolean:
        return node.get<bool>();
    case Json::value_t::number_integer:
        return node.get<std::int64_t>();
    case Json::value_t::number_unsigned:
        // The reader keeps every positive whole number unsigned; only those beyond the signed range stay so.
        if (node.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return node.get<std::int64_t>();
        }
        // 9223372036854775807 still fits and leaves signed above; 9223372036854775808 is one too
        // large and stays unsigned.
        return node.get<std::uint64_t>();
    case Json::value_t::number_float:
        return node.get<double>();
    case Json::value_t::string:
        return node.get<std::string>();
    default:
        return node.dump();
    }
}

std::optional<Json> ParseJson(std::string_view text) {
    Json parsed = ParseBoundedJson(text);
    // A text that does not parse arrives as a discarded value, which must not be read any further,
    // so callers get an empty optional instead.
    if (parsed.is_discarded()) {
        Log::Write(LogLevel::ERROR, "DebuggerTool: \"{0}\" is no JSON", text);
        return std::nullopt;
    }
    return parsed;
}

/// "Class.member" from the first two pieces of a dotted name; nothing with fewer.
std::optional<std::string> MemberName(std::string_view dotted) {
    // Pieces after the second are ignored: "A.b.c" gives "A.b", while "A" alone gives nothing.
    const std::vector<std::string_view> pieces = Split(dotted, '.');
    if (pieces.size() < 2) {
        return std::nullopt;
    }
    return std::string(pieces[0]) + "." + std::string(pieces[1]);
}

bool InDebugMode(std::string_view what) {
    const bool on = PlatformConfig::instance().IsDebugModel;
    if (!on) {
        Log::Write(LogLevel::WARN, "DebuggerTool: {0} runs in debug mode only", what);
    }
    return on;
}

// The result tells whether the text is a boolean at all, and the boolean itself goes to `into`.
// "False" returns true with `into` false; "1" returns false, also with `into` false, so the result
// must be checked first.
bool ParseBool(std::string_view text, bool& into) {
    const std::string lower = ToLower(Trim(text));
    into = lower == "true";
    return into || lower == "false";
}

/// The text of "value" parsed as the named scalar type; nothing when the type is none of them.
std::optional<Value> ParseScalar(const std::string& type, const std::string& text) {
    // There are two kinds of absence. An empty optional means that the type is none of those
    // below; a present but empty value means that the type is known and the text does not fit it,
    // as with "int" and "abc", or "int" and "3000000000", which only "uint" can hold.
    std::optional<Value> parsed;
    bool flag = false;
    if (type == "bool") {
        parsed = ParseBool(text, flag) ? Value(flag) : Value();
    } else if (type == "int") {
        const auto number = ParseNumber<std::int32_t>(text);
        parsed = number ? Value(*number) : Value();
    } else if (type == "uint") {
        const auto number = ParseNumber<std::uint32_t>(text);
        parsed = number ? Value(*number) : Value();
    } else if (type == "float") {
        const auto number = ParseNumber<float>(text);
        parsed = number ? Value(*number) : Value();
    } else if (type == "double") {
        const auto number = ParseNumber<double>(text);
        parsed = number ? Value(*number) : Value();
    }
    return parsed;
}

Value ReadNode(const Json& node) {
    if (!node.is_object()) {
        Log::Write(LogLevel::ERROR, "DebuggerTool: {0} is no object with a \"type\" and a \"value\"", node.dump());
        return {};
    }
    const Json value = node.value("value", Json());
    // A type that is absent or no string matches no case below, so the value is read by its JSON
    // type. The test also guards node["type"], which must not be used on a constant object without
    // that key.
    const std::string type = node.value("type", Json()).is_string() ? node["type"].get<std::string>() : "";
    // Strings lose their quotes and everything else becomes JSON text, so 5 and "5" both reach the
    // number parser as 5. An absent value becomes the text null, which fits no number type and is
    // logged as such.
    const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
    if (type == "classMember") {
        const std::optional<std::string> member = MemberName(text);
        // The name is tested first, so a malformed one is dropped without the debug mode warning.
        if (!member || !InDebugMode("classMember")) {
            return {};
        }
        const DebugRegistry::FieldReader* reader = DebugRegistry::FindField(*member);
        if (!reader) {
            Log::Write(LogLevel::ERROR, "DebuggerTool: there is no field \"{0}\"", *member);
            return {};
        }
        return (*reader)();
    }
    if (const std::optional<Value> scalar = ParseScalar(type, text)) {
        // Text that does not fit its named type ends here as an empty value. Going on to
        // `FromJson` would hand the caller the string "abc" where an int was asked for.
        if (scalar->GetKind() == Value::Kind::Nothing) {
            Log::Write(LogLevel::ERROR, "DebuggerTool: \"{0}\" is no {1}", text, type);
        }
        return *scalar;
    }
    return FromJson(value);
}

template <class Read>
ValueList ReadArray(std::string_view json, const Read& read) {
    const std::optional<Json> parsed = ParseJson(json);
    if (!parsed) {
        return {};
    }
    if (!parsed->is_array()) {
        Log::Write(LogLevel::ERROR, "DebuggerTool: {0} is no JSON array", json);
        return {};
    }
    ValueList values;
    for (const Json& element : *parsed) {
        // Unreadable elements are kept as empty values, so the arguments after them keep their
        // positions.
        values.push_back(read(element));
    }
    return values;
}

} // namespace

void DebuggerTool::Describe(Fields& fields) {
    fields.Add("index", &DebuggerTool::index);
}

ValueList DebuggerTool::GetObjectArgs(std::string_view json) {
    return ReadArray(json, [](const Json& element) {
        // Looking up a member with a default throws on anything but an object, hence the test
        // before it.
        return element.is_object() ? FromJson(element.value("value", Json())) : Value();
    });
}

ValueList DebuggerTool::GetObjectArgsWithType(std::string_view json) {
    return ReadArray(json, [](const Json& element) { return ReadNode(element); });
}

Value DebuggerTool::CheckType(std::string_view node) {
    const std::optional<Json> parsed = ParseJson(node);
    return parsed ? ReadNode(*parsed) : Value();
}

Value DebuggerTool::CallFunc(const std::string& name, const ValueList& arguments) {
    const std::optional<std::string> member = MemberName(name);
    if (!member) {
        Log::Write(LogLevel::ERROR, "DebuggerTool: \"{0}\" names no class and method", name);
        return {};
    }
    if (!InDebugMode("CallFunc")) {
        return {};
    }
    const DebugRegistry::Method* method = DebugRegistry::FindMethod(*member);
    if (!method) {
        Log::Write(LogLevel::ERROR, "DebuggerTool: there is no method \"{0}\"", *member);
        return {};
    }
    // Exceptions derived from std::exception stop here, so a failing method costs the caller only
    // its result.
    try {
        return (*method)(arguments);
    } catch (const std::exception& error) {
        Log::Write(LogLevel::ERROR, "DebuggerTool: {0} failed: {1}", *member, error.what());
        return {};
    }
}

ValueList DebuggerTool::CallLuaFunc(const std::string& name, const ValueList& arguments) {
    // The numbering of the temporary functions goes on, though the name is now looked up, not compiled into a chunk.
    ++index;
    LuaScriptManager& scripts = LuaScriptManager::instance();
    if (!scripts.IsFuncExists(name)) {
        Log::Write(LogLevel::ERROR, "DebuggerTool: there is no script function \"{0}\"", name);
        return {};
    }
    try {
        // A call without a result becomes an empty list, so the caller can walk through the result
        // in either case.
        return scripts.CallFunction(name, arguments).value_or(ValueList());
    } catch (const std::exception& error) {
        Log::Write(LogLevel::ERROR, "DebuggerTool: {0} failed: {1}", name, error.what());
        return {};
    }
}

} // namespace Nimbus
