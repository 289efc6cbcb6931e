#pragma once

#include "framework/singleton/Singleton.h"
#include "framework/util/StringHelper.h"

#include <unordered_map>

namespace Nimbus {

namespace StringHelper {

/// A blank for the content "0", and "{id}" for an id that the string table lacks.
std::string GetCfgStringContent(std::uint32_t id);
/// Expands each "{id}" once, and turns backslash-n into a line feed. A content of "0" makes the whole text one blank.
std::string ParseText(std::string_view str);

} // namespace StringHelper

namespace Tools {

/// Expands only ids above 50, and treats neither "0" nor backslashes specially.
std::string ParseText(std::string_view str);

} // namespace Tools

/// Texts by id, from a table with the columns "id" and "String".
class StringManager : public NBSingleton<StringManager>, public Trackable {
public:
    /// The first row of an id wins; a further one is logged.
    bool Init(std::string assetName, std::string text);
    /// "-" for an unknown id.
    std::string GetString(std::uint32_t id) const;

private:
    std::unordered_map<std::uint32_t, std::string> m_idstring;
};

} // namespace Nimbus
