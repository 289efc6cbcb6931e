#include "base/Text.h"
#include "config/IniDocument.h"

#include <cstdlib>
#include <stdexcept>

using namespace Nimbus;

/// The input is a file, and after NULs a section, a key and a value to write into it. Whatever is accepted must read
/// back from the saved text, with nothing else in that section changed.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string_view> parts = Split({reinterpret_cast<const char*>(data), size}, '\0');
    parts.resize(4);
    const std::string section(parts[1]);
    const std::string key(parts[2]);
    IniDocument document(parts[0]);
    IniSection expected = document.ReadSection(section).value_or(IniSection());
    for (const auto& [name, text] : expected) {
        FromIniText<int>(text);
        FromIniText<std::int64_t>(text);
        FromIniText<double>(text);
        FromIniText<IniBytes>(text);
        FromIniText<Clock::LocalTime>(text);
    }
    try {
        document.Write(section, key, parts[3]);
    } catch (const std::invalid_argument&) {
        return 0;
    }
    expected[key] = Trim(parts[3]);
    const IniSection saved = IniDocument(document.Text()).ReadSection(section).value();
    if (!std::equal(saved.begin(), saved.end(), expected.begin(), expected.end())) {
        std::abort();
    }
    return 0;
}
