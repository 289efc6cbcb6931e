#pragma once

#include "lua/Stack.h"

/// The native libraries. Each registers its global table, and leaves it on the stack.
namespace Nimbus::Lua {

int OpenPb(State state);
int OpenStruct(State state);

} // namespace Nimbus::Lua

extern "C" int luaopen_lpeg(lua_State* state);
