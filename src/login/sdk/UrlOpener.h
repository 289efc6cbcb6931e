#pragma once

#include <string>

namespace Nimbus {

/// Opens an address with the desktop's opener: the address is its one argument, and no shell reads it. An address
/// that the opener could take for an option is refused.
void OpenAddress(const std::string& url);
/// "xdg-open" unless set; the program is looked up on the path.
void SetAddressOpener(std::string program);

} // namespace Nimbus
