#pragma once

#include "base/Value.h"
#include "platform/core/Component.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Nimbus {

/// Runs a registered class member or a script function by name, with arguments given as JSON: for developers, who
/// reach it from the scripts. JSON arrays and objects travel as their JSON text. Main thread only.
class DebuggerTool final : public Component {
public:
    static void Describe(Fields& fields);

    /// The member "value" of each element of a JSON array, in order; nothing for a text that is no array.
    ValueList GetObjectArgs(std::string_view json);
    /// The same elements, each made a value by `CheckType`.
    ValueList GetObjectArgsWithType(std::string_view json);
    /// Reads one node, given as JSON, by its member "type"; bad nodes are logged and give nothing.
    Value CheckType(std::string_view node);
    /// "Class.method" from the debug registry, in debug mode only.
    Value CallFunc(const std::string& name, const ValueList& arguments);
    /// A dotted global function name, called with the arguments as they are.
    ValueList CallLuaFunc(const std::string& name, const ValueList& arguments);

    /// The number of the next temporary script function.
    std::int32_t index = 0;

protected:
    void OnStarted() override { index = 0; }
};

} // namespace Nimbus
