#include "tests/support/Paths.h"

#include <cstdlib>
#include <filesystem>

namespace Nimbus {

std::string SourcePath(std::string_view relative) {
    return NIMBUS_SOURCE_DIR "/" + std::string(relative);
}

std::string BuildPath(std::string_view relative) {
    return NIMBUS_BUILD_DIR "/" + std::string(relative);
}

TempFolder::TempFolder() : m_path(std::filesystem::temp_directory_path() / "nimbus-XXXXXX") {
    if (!mkdtemp(m_path.data())) {
        throw std::system_error(errno, std::generic_category(), "cannot make " + m_path);
    }
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

} // namespace Nimbus
