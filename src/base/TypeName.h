#pragma once

#include <string>
#include <typeinfo>

namespace Nimbus {

/// A linker symbol as it reads in source; anything else comes back unchanged.
std::string Demangle(const char* symbol);

/// A type's name without its namespaces.
std::string ShortTypeName(const std::type_info& type);

} // namespace Nimbus
