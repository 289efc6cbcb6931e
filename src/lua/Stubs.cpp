/*
 * Writes Lua annotation text for the classes, enums, constants and functions bound in the current
 * machine. `WriteStubs` groups the functions by owner and has `Stub` compose a text for each bound
 * table: an enum, or a class with its fields, then constants, then functions. Names are sorted on
 * the way, so the text does not follow the order of binding. The functions after the unnamed
 * namespace that return types build the strings that such annotations are made of, and agree on
 * how '?' and parentheses are used.
 */
#include "lua/Stubs.h"

#include "lua/Machine.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Nimbus::Lua {

namespace {

constexpr std::string_view Heading =
    "---@meta\n"
    "-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.\n";
constexpr std::string_view GlobalsFile = "_G.lua";

// These pass for words but would not parse after a dot or as a bare name, so they are written in
// brackets: `Owner["end"]`.
constexpr std::array Keywords{"and",      "break",  "do",   "else", "elseif", "end",  "false", "for",
                              "function", "goto",   "if",   "in",   "local",  "nil",  "not",   "or",
                              "repeat",   "return", "then", "true", "until",  "while"};

/// A class that was never bound still has a name, for messages.
bool IsPublished(const ClassInfo& info) {
    // Without a machine nothing can be looked up, so nothing counts as published.
    const Machine* machine = Machine::Find();
    if (!machine) {
        return false;
    }
    const auto found = machine->tables.find(info.name);
    // The name must lead back to this very class: another one may have taken the name, or this one
    // may since have been bound under a different name.
    return found != machine->tables.end() && found->second == &info;
}

bool IsIdentifier(std::string_view name) {
    // The character functions are undefined for negative values, which a plain `char` may hold,
    // hence the casts.
    const auto isWordCharacter = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    return !name.empty() && !std::isdigit(static_cast<unsigned char>(name.front())) &&
           std::ranges::all_of(name, isWordCharacter) && std::ranges::find(Keywords, name) == Keywords.end();
}

// Gives a Lua string literal that stays on one line: a newline, byte 10, becomes `\010`.
std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (byte < ' ' || byte == 0x7f) {
            // Three digits, lest a digit after it be read as part of it.
            quoted += fmt::format("\\{:03}", byte);
        } else {
            // Bytes from 0x80 up pass unchanged, which keeps UTF-8 readable.
            quoted += c;
        }
    }
    return quoted + '"';
}

/// A key in a table constructor, and a field's name: `name` or `["name"]`.
std::string TableKey(const std::string& name) {
    return IsIdentifier(name) ? name : "[" + Quoted(name) + "]";
}

/// `Owner.name` or `Owner["name"]`; a global's `Owner` is empty.
std::string MemberPath(const std::string& owner, const std::string& name) {
    if (owner.empty()) {
        // Lua has no bare form for a global with an odd name, so it is reached through the table
        // of globals.
        return IsIdentifier(name) ? name : "_G[" + Quoted(name) + "]";
    }
    return IsIdentifier(name) ? owner + "." + name : owner + "[" + Quoted(name) + "]";
}

std::string Literal(const Value& value) {
    switch (value.GetKind()) {
    case Value::Kind::Bool:
        return value.AsBool() ? "true" : "false";
    case Value::Kind::Signed:
        return fmt::format("{}", value.AsInteger());
    case Value::Kind::Unsigned:
        // `AsInteger` serves both kinds; the cast brings back numbers from 2^63 up, which would
        // otherwise print as negative.
        return fmt::format("{}", static_cast<std::uint64_t>(value.AsInteger()));
    case Value::Kind::Single:
    case Value::Kind::Double:
        // Lua has no literal for NaN or infinity, and the words that formatting gives for them
        // would read as names of globals, so expressions stand in.
        if (std::isnan(value.AsDouble())) {
            return "0/0";
        }
        if (std::isinf(value.AsDouble())) {
            return value.AsDouble() > 0 ? "math.huge" : "-math.huge";
        }
        // The shortest text that reads back as the same float.
        return value.GetKind() == Value::Kind::Single ? fmt::format("{}", static_cast<float>(value.AsDouble()))
                                                      : fmt::format("{}", value.AsDouble());
    case Value::Kind::Text:
        return Quoted(value.AsText());
    // Includes objects, whose type `WriteConstants` puts in an annotation above.
    default:
        return "nil";
    }
}

std::string Joined(const std::vector<std::string>& parts) {
    return fmt::format("{}", fmt::join(parts, ", "));
}

// The roles whose first parameter is the object itself. The static ones have no such parameter.
bool HasSelf(Role role) {
    return role == Role::Method || role == Role::Getter || role == Role::Setter;
}

bool IsProperty(Role role) {
    return role != Role::Method && role != Role::Static;
}

// Takes off a single '?' and leaves parentheses alone: "(A|B)?" becomes "(A|B)", a shape that
// `ListType` relies on.
std::string WithoutNil(std::string type) {
    if (type.ends_with('?')) {
        type.pop_back();
    }
    return type;
}

struct Argument {
    std::string name;
    std::string type;
    // Written as a '?' behind the name, which is why the type has lost its own.
    bool optional;
};

/// Without the object itself. A parameter that takes nil may be left out, as may one with a default.
std::vector<Argument> ArgumentsOf(const Function::Candidate& candidate) {
    std::vector<Argument> arguments;
    const std::size_t first = HasSelf(candidate.role) ? 1 : 0;
    // Defaults belong to the last parameters, and this index counts the object too. With the
    // object, two more parameters and one default, it is 3 - 1 = 2: "arg1" is required and "arg2"
    // optional. There must not be more defaults than parameters, as the subtraction is unsigned.
    const std::size_t firstDefault = candidate.parameters.size() - candidate.defaults.size();
    for (std::size_t i = first; i < candidate.parameters.size(); ++i) {
        const Parameter& parameter = candidate.parameters[i];
        const std::string type = parameter.written().type;
        if (parameter.kinds & RestMark) {
            arguments.push_back({"...", type, false});
            // Takes all that remains, so no parameter can follow it.
            break;
        }
        const bool optional = (parameter.kinds & NilKind) || i >= firstDefault;
        arguments.push_back({fmt::format("arg{}", i - first + 1), optional ? WithoutNil(type) : type, optional});
    }
    return arguments;
}

std::vector<TypeText> ResultsOf(const Function::Candidate& candidate) {
    std::vector<TypeText> results;
    for (const TypeWriter write : candidate.results) {
        // Results are kept as functions that write a type, and are called only now, when the stubs
        // are made.
        results.push_back(write());
    }
    return results;
}

// Gives `fun(arg1: number): string`, and leaves out the colon where there are no results.
std::string FunType(const std::vector<std::string>& parameters, const std::vector<std::string>& results) {
    return "fun(" + Joined(parameters) + ")" + (results.empty() ? "" : ": " + Joined(results));
}

std::string OverloadOf(const ClassInfo& owner, const Function::Candidate& candidate) {
    std::vector<std::string> parameters;
    if (HasSelf(candidate.role)) {
        // An annotation has no colon form, so the object is spelled out: `fun(self: Node, arg1?:
        // number)`.
        parameters.push_back("self: " + owner.name);
    }
    for (const Argument& argument : ArgumentsOf(candidate)) {
        parameters.push_back(argument.name + (argument.optional ? "?: " : ": ") + argument.type);
    }
    std::vector<std::string> results;
    for (const TypeText& result : ResultsOf(candidate)) {
        results.push_back(result.type);
    }
    return FunType(parameters, results);
}

/// The first overload is declared; the others are annotations of it.
void WriteFunction(std::string& out, const ClassInfo& owner, const Function& function) {
    // A function must have at least one candidate.
    const Function::Candidate& declared = function.candidates.front();
    const std::vector<Argument> arguments = ArgumentsOf(declared);
    out += '\n';
    std::vector<std::string> names;
    for (const Argument& argument : arguments) {
        out += "---@param " + argument.name + (argument.optional ? "? " : " ") + argument.type + '\n';
        names.push_back(argument.name);
    }
    for (const TypeText& result : ResultsOf(declared)) {
        out += "---@return " + result.type + (result.note.empty() ? "" : " # " + result.note) + '\n';
    }
    // From 1, since the first candidate is the one described by the lines above. All annotations
    // must come before the declaration, as they apply to the statement that follows them.
    for (std::size_t i = 1; i < function.candidates.size(); ++i) {
        out += "---@overload " + OverloadOf(owner, function.candidates[i]) + '\n';
    }
    const bool isMethod = HasSelf(declared.role);
    // The colon form brings in `self` by itself, but Lua takes only an identifier after the colon.
    // Other names fall through and get `self` as an ordinary parameter.
    if (isMethod && IsIdentifier(function.name)) {
        out += "function " + owner.name + ":" + function.name + "(" + Joined(names) + ") end\n";
        return;
    }
    if (isMethod) {
        names.insert(names.begin(), "self");
    }
    const std::string path = MemberPath(owner.name, function.name);
    // A `function` statement takes names joined by dots, not brackets, so a method called "end"
    // becomes `Node["end"] = function(self) end`.
    if (path.find('[') == std::string::npos) {
        out += "function " + path + "(" + Joined(names) + ") end\n";
    } else {
        out += path + " = function(" + Joined(names) + ") end\n";
    }
}

// Borrows from the machine's list of functions. `WriteClass` creates one when it meets either
// accessor, so at least one of the two is set.
struct Property {
    const Function* getter = nullptr;
    const Function* setter = nullptr;
};

/// A property's type is the one given for it, or its getter's result, or else what its setter takes.
void WriteField(std::string& out, const ClassInfo& info, const std::string& name, bool isStatic,
                const Property& property) {
    // Remains where nothing tells the type, such as a getter without results and no type given.
    TypeText text{"unknown"};
    if (const auto given = info.propertyTypes.find(name); given != info.propertyTypes.end()) {
        text = given->second();
    } else if (property.getter && !property.getter->candidates.front().results.empty()) {
        text = property.getter->candidates.front().results.front()();
    } else if (property.setter && !property.setter->candidates.front().parameters.empty()) {
        // The value is a setter's last parameter, whether or not the object comes before it.
        text = property.setter->candidates.front().parameters.back().written();
    }
    std::vector<std::string> notes;
    if (isStatic) {
        notes.emplace_back("static");
    }
    if (!property.setter) {
        notes.emplace_back("read-only");
    }
    if (!property.getter) {
        notes.emplace_back("write-only");
    }
    if (!text.note.empty()) {
        notes.push_back(text.note);
    }
    // Gives lines such as `---@field width number static, read-only`; an odd name becomes
    // `["name"]`.
    out += "---@field " + TableKey(name) + " " + text.type;
    out += notes.empty() ? "\n" : " " + Joined(notes) + "\n";
}

void WriteEnum(std::string& out, const ClassInfo& info) {
    std::vector<std::pair<std::int64_t, std::string>> values;
    for (const auto& [name, constant] : info.constants) {
        values.emplace_back(constant.value.AsInteger(), name);
    }
    // The number comes first in each pair, so the order is by value and then by name. Names that
    // share a value are all kept: B = 1, A = 1 and C = 0 are written as C, A, B.
    std::ranges::sort(values);
    out += "\n---@enum " + info.name + "\n" + info.name + " = {\n";
    for (const auto& [value, name] : values) {
        out += "    " + TableKey(name) + " = " + fmt::format("{}", value) + ",\n";
    }
    out += "}\n";
}

void WriteClass(std::string& out, const ClassInfo& info, const std::vector<const Function*>& functions) {
    out += "\n---@class " + info.name;
    std::vector<std::string> bases;
    for (const ClassInfo::Link& base : info.bases) {
        // A base that is not published has no stub to refer to, so it is left out.
        if (IsPublished(*base.other)) {
            bases.push_back(base.other->name);
        }
    }
    out += bases.empty() ? "\n" : ": " + Joined(bases) + "\n";

    // By name, and then the instances' before the class's own.
    std::map<std::pair<std::string, bool>, Property> properties;
    for (const Function* function : functions) {
        const Role role = function->role;
        if (IsProperty(role)) {
            const bool isStatic = role == Role::StaticGetter || role == Role::StaticSetter;
            // The first accessor met creates the entry and its counterpart finds it again, as both
            // have the same name and the same static flag.
            Property& property = properties[{function->name, isStatic}];
            (role == Role::Getter || role == Role::StaticGetter ? property.getter : property.setter) = function;
        }
    }
    for (const auto& [key, property] : properties) {
        WriteField(out, info, key.first, key.second, property);
    }
    // `Name(...)` constructs as `Name.New(...)` does.
    for (const Function* function : functions) {
        // A property may be called "New" too, but it does not construct anything.
        if (function->name == "New" && !IsProperty(function->role)) {
            for (const Function::Candidate& candidate : function->candidates) {
                out += "---@overload " + OverloadOf(info, candidate) + "\n";
            }
        }
    }
    // Comes after the annotations, which describe this table, and before the functions and
    // constants that `Stub` adds, which are assigned into it.
    out += info.name + " = {}\n";
}

void WriteConstants(std::string& out, const ClassInfo& info) {
    std::vector<std::string> names;
    for (const auto& [name, value] : info.constants) {
        names.push_back(name);
    }
    // Sorted because the container's own order should not show in the text.
    std::ranges::sort(names);
    if (!names.empty()) {
        out += '\n';
    }
    for (const std::string& name : names) {
        // Never null, as the names were gathered from the same container.
        const ClassInfo::Constant& constant = *info.constants.Find(name);
        // An object has no literal, so it is written as nil of its type.
        if (constant.value.GetKind() == Value::Kind::Object) {
            // Without a writer for the type, "any" is used.
            out += "---@type " + (constant.written ? constant.written().type : "any") + "\n";
        }
        out += MemberPath(info.name, name) + " = " + Literal(constant.value) + "\n";
    }
}

std::string Stub(const ClassInfo& info, std::vector<const Function*> functions) {
    // The list is this function's own copy, so sorting it leaves the caller's alone. Functions
    // that share a name are put in order of their roles.
    std::ranges::sort(functions, {}, [](const Function* function) { return std::tie(function->name, function->role); });
    std::string out(Heading);
    if (info.isEnum) {
        WriteEnum(out, info);
    } else {
        // The globals have an empty name: they get no class and no table, only their constants and
        // functions.
        if (!info.name.empty()) {
            WriteClass(out, info, functions);
        }
        WriteConstants(out, info);
    }
    for (const Function* function : functions) {
        // Whatever their role, the members of the globals are plain globals.
        if (info.name.empty() || !IsProperty(function->role)) {
            WriteFunction(out, info, *function);
        }
    }
    return out;
}

} // namespace

std::string BoundName(const ClassKey& key) {
    // Empty for a class that was never bound, and for one whose name no longer leads to it.
    return key.info && IsPublished(*key.info) ? key.info->name : std::string();
}

std::string NullableType(const std::string& type) {
    if (type.ends_with('?')) {
        return type;
    }
    const bool isCompound = type.find_first_of(" |?") != std::string::npos;
    // Without parentheses the '?' would belong to the last part alone: "A|B" becomes "(A|B)?" and
    // "number" becomes "number?". Function types hold a space or '|' when they have typed
    // parameters or results, so these are wrapped too.
    return isCompound ? "(" + type + ")?" : type + "?";
}

std::string ListType(const std::string& item) {
    // A list has no holes, so its items are not nil.
    const std::string type = WithoutNil(item);
    // A type in parentheses, as `NullableType` makes them, needs no second pair: "(A|B)?" gives
    // "(A|B)[]", and so does "A|B", while "number?" gives "number[]".
    const bool isCompound = type.find_first_of(" |?") != std::string::npos && !type.starts_with('(');
    return isCompound ? "(" + type + ")[]" : type + "[]";
}

std::string KindsType(unsigned kinds) {
    // The marks lie above these bits and are ignored here, so a marked parameter that takes
    // everything is "any" as well.
    if ((kinds & AnyKind) == AnyKind) {
        return "any";
    }
    // The order here is the order in the text. Nil is left out, as it becomes a '?' at the end:
    // text, boolean and nil give "(boolean|string)?".
    constexpr std::pair<Kind, const char*> Names[] = {{BoolKind, "boolean"},      {NumberKind, "number"},
                                                      {TextKind, "string"},       {TableKind, "table"},
                                                      {FunctionKind, "function"}, {ObjectKind, "userdata"}};
    std::vector<std::string> names;
    for (const auto& [kind, name] : Names) {
        if (kinds & kind) {
            names.emplace_back(name);
        }
    }
    // Reached by nil alone, by no bits at all, and by bits that have no name in the table.
    if (names.empty()) {
        return "nil";
    }
    const std::string type = fmt::format("{}", fmt::join(names, "|"));
    return kinds & NilKind ? NullableType(type) : type;
}

std::string FunctionType(std::initializer_list<std::string> arguments, const std::string& result) {
    std::vector<std::string> parameters;
    for (const std::string& argument : arguments) {
        // Only types are passed in, so names are made up by position: "number" and "..." give
        // `fun(arg1: number, ...: any)`.
        parameters.push_back(argument == "..." ? "...: any"
                                               : fmt::format("arg{}: {}", parameters.size() + 1, argument));
    }
    // An empty result means that the function returns nothing.
    return FunType(parameters, result.empty() ? std::vector<std::string>() : std::vector{result});
}

std::string DispatchNote(std::initializer_list<std::string> arguments) {
    // `WriteFunction` and `WriteField` leave out an empty note.
    return arguments.size() == 0 ? std::string() : "dispatches (" + Joined(arguments) + ")";
}

std::map<std::string, std::string> WriteStubs() {
    const Machine& machine = Machine::Current();
    // Keyed by address, but only ever looked up and never walked, so addresses do not affect the
    // text. The pointers are into the machine's own list, which must not change meanwhile.
    std::map<const ClassInfo*, std::vector<const Function*>> functions;
    for (const Function& function : machine.functions) {
        functions[function.owner].push_back(&function);
    }
    std::map<std::string, std::string> files;
    for (const auto& [name, info] : machine.tables) {
        // A class that was bound again under another name is only reached by its last.
        if (name != info->name) {
            continue;
        }
        const std::string file = name.empty() ? std::string(GlobalsFile) : name + ".lua";
        // A class without functions gets an empty list here, which is why the map is not const.
        files[file] = Stub(*info, functions[info]);
        // "A.B" lies in a table `A` that the binder made, if no class is bound as "A".
        for (std::size_t dot = name.find('.'); dot != std::string::npos; dot = name.find('.', dot + 1)) {
            // Goes through each outer part in turn: "A.B.C" gives "A" and then "A.B".
            const std::string outer = name.substr(0, dot);
            if (!machine.tables.contains(outer)) {
                // Several classes may share an outer table; each writes the same text to the same
                // file, so the order does not matter. An outer name that is bound gets its file
                // from its own turn in the loop.
                files[outer + ".lua"] = std::string(Heading) + "\n" + outer + " = {}\n";
            }
        }
    }
    return files;
}

} // namespace Nimbus::Lua
