#pragma once

#include "framework/script/SyntaxTree.h"

#include <string_view>

namespace Nimbus {

/// A parsed skill or story script. Any thread may load one, but only one thread at a time.
class ScriptableDataFile {
public:
    /// A missing file counts as an empty one.
    bool Load(const std::string& file);
    /// Appends the top-level statements. A syntax error is logged and empties every item, those of earlier loads too.
    bool LoadFromString(std::string_view content, const std::string& resourceName);

    const std::vector<std::shared_ptr<ScriptableDataInfo>>& ScriptableDatas() const { return m_scriptableDatas; }

private:
    std::vector<std::shared_ptr<ScriptableDataInfo>> m_scriptableDatas;
};

} // namespace Nimbus
