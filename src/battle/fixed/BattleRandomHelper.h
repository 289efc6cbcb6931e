#pragma once

#include "base/Trackable.h"
#include "battle/fixed/Fix64.h"

#include <string>
#include <string_view>

namespace Vantor {

/// The text trace of one battle, for the error-replay report.
struct FightLogCache {
    std::uint32_t frame = 0;
    bool isBlock = false;
    std::string des;

    void Add(std::string_view message);
    void Clear();
};

/// The only random source of one battle. It has the constants of the minimal standard generator but keeps the
/// fractions of its quotients, so the sequence is its own. Seed 0 gives 0 for ever.
class BattleRandomHelper : public Nimbus::Trackable {
public:
    explicit BattleRandomHelper(FightLogCache& log) : m_log(log) {}

    /// With `addLog` the seed and every draw go into the trace.
    void SetSeed(std::int32_t seed, bool addLog);
    /// From 0 to `nMax`; the bound itself only very rarely.
    std::int32_t Next(std::int32_t nMax);
    /// One draw that picks among `count` entries (at least one). A draw of the bound takes the last.
    std::size_t NextIndex(std::size_t count);

    Fix64 State() const { return m_seed; }

private:
    FightLogCache& m_log;
    Fix64 m_seed;
    bool m_addLog = false;
};

} // namespace Vantor
