#pragma once

#include "base/Value.h"

#include <functional>
#include <string>

namespace Nimbus {

/// What the debugger tool may read or call by "Class.member". Only what is registered here is reachable, so nothing
/// that holds a key, a password or another credential may be added. Main thread only.
namespace DebugRegistry {

using FieldReader = std::function<Value()>;
using Method = std::function<Value(ValueSpan arguments)>;

/// A later entry of the same name replaces the earlier one.
void AddField(const std::string& name, FieldReader reader);
void AddMethod(const std::string& name, Method method);
/// Null when there is none of that name.
const FieldReader* FindField(const std::string& name);
const Method* FindMethod(const std::string& name);

} // namespace DebugRegistry
} // namespace Nimbus
