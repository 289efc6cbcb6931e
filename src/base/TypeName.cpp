/*
 * Turns compiler symbols into readable names.
 */
#include "base/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Nimbus {

std::string Demangle(const char* symbol) {
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, &status),
                                                      std::free);
    return name ? name.get() : symbol;
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = Demangle(type.name());
    // Searching back from the first '<' leaves template arguments alone: A::B<C::D> gives B<C::D>.
    // Without a '<' the search starts at the end.
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

} // namespace Nimbus
