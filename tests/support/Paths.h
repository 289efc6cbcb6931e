#pragma once

#include <string>
#include <string_view>

namespace Nimbus {

/// Under the root of the source tree, and under this preset's build folder.
std::string SourcePath(std::string_view relative);
std::string BuildPath(std::string_view relative);

/// A new, empty folder that is deleted with all it holds.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& Path() const { return m_path; }
    std::string operator/(std::string_view relative) const { return m_path + "/" + std::string(relative); }

private:
    std::string m_path;
};

} // namespace Nimbus
