#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace Vantor {

/// Records of one kind that a render manager has finished with, kept empty for its next ones: a battle shows several
/// each second, and each new one would be an allocation. A record that a fade carries keeps the room of its lists.
/// Main thread only.
template <class Record>
class RecordPool {
public:
    static constexpr std::size_t MostSpare = 32;

    /// A spare record, as a new one is, or a new one.
    std::shared_ptr<Record> Take() {
        if (m_spare.empty()) {
            return std::make_shared<Record>();
        }
        std::shared_ptr<Record> record = std::move(m_spare.back());
        m_spare.pop_back();
        return record;
    }

    /// Empties the record and keeps it, unless someone else still holds it: a script, a test or another list would see
    /// it change.
    void Give(std::shared_ptr<Record> record) {
        if (!record || record.use_count() != 1 || m_spare.size() >= MostSpare) {
            return;
        }
        if constexpr (requires { record->m_fading; }) {
            auto fading = std::move(record->m_fading);
            fading.Clear();
            *record = Record();
            record->m_fading = std::move(fading);
        } else {
            *record = Record();
        }
        m_spare.push_back(std::move(record));
    }

private:
    std::vector<std::shared_ptr<Record>> m_spare;
};

} // namespace Vantor
