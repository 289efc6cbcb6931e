/*
 * Gives each new name the next number, from 0 up, in one table behind a mutex.
 */
#include "platform/render/PropertyId.h"

#include <deque>
#include <map>
#include <mutex>

namespace Nimbus {

namespace {

struct Names {
    std::mutex mutex;
    // A deque does not move its strings as it grows, so the views in `byName` and the references
    // that `Name` returns stay valid.
    std::deque<std::string> byNumber;
    std::map<std::string_view, int> byName;
};

Names& AllNames() {
    static Names names;
    return names;
}

} // namespace

PropertyId::PropertyId(std::string_view name) {
    Names& names = AllNames();
    const std::scoped_lock lock(names.mutex);
    auto found = names.byName.find(name);
    if (found == names.byName.end()) {
        const auto number = static_cast<int>(names.byNumber.size());
        found = names.byName.emplace(names.byNumber.emplace_back(name), number).first;
    }
    m_number = found->second;
}

const std::string& PropertyId::Name() const {
    Names& names = AllNames();
    const std::scoped_lock lock(names.mutex);
    return names.byNumber[m_number];
}

} // namespace Nimbus
