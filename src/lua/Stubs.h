#pragma once

#include <map>
#include <string>

/// What scripts can reach, written as the annotations that Lua language servers read, so that an editor knows the
/// names that the binder makes, such as `AddClickListener`, which no source spells out whole.
namespace Nimbus::Lua {

/// File names and their texts: one file for each bound class or table, named after it, and "_G.lua" for the globals.
/// The text depends neither on the order in which areas bind nor on addresses.
std::map<std::string, std::string> WriteStubs();

} // namespace Nimbus::Lua
