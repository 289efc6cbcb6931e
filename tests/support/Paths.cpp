/*
 * Builds absolute test paths from two folders fixed at compile time and manages temporary folders.
 */
#include "tests/support/Paths.h"

#include "base/Files.h"

#include <filesystem>

namespace Nimbus {

std::string SourcePath(std::string_view relative) {
    return NIMBUS_SOURCE_DIR "/" + std::string(relative);
}

std::string BuildPath(std::string_view relative) {
    return NIMBUS_BUILD_DIR "/" + std::string(relative);
}

TempFolder::TempFolder() : m_path(MakeTemporaryFolder("nimbus")) {}

TempFolder::~TempFolder() {
    // Taking the error code keeps a failed deletion from throwing out of the destructor, which
    // would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

} // namespace Nimbus
