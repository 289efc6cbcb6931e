#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace Vantor {

/// Records of one kind that a render manager has finished with, kept empty for its next ones: a battle shows several
/// each second, and each new one would be an allocation. Main thread only.
template <class Record>
class RecordPool {
public:
    static constexpr std::size_t MostSpare = 32;

    RecordPool() { m_spare.reserve(MostSpare); }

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
            // The room of its lists goes to the fades that start next.
            record->m_fading.Clear();
        }
        *record = Record();
        m_spare.push_back(std::move(record));
    }

private:
    std::vector<std::shared_ptr<Record>> m_spare;
};

} // namespace Vantor
