/*
 * Turns one seed into the battle's run of draws and can trace them by frame. Each draw replaces
 * the seed, so an extra or missing call shifts all that follow.
 */
#include "battle/fixed/BattleRandomHelper.h"

#include "base/Format.h"

#include <algorithm>

namespace Vantor {

namespace {

constexpr Fix64 A{48271};
constexpr Fix64 M{2147483647};
constexpr Fix64 Q{44488};
constexpr Fix64 R{3399};

} // namespace

void FightLogCache::Add(std::string_view message) {
    if (!isBlock) {
        des += Nimbus::Format("f{0}_{1}\n", frame, std::string(message));
    }
}

void FightLogCache::Clear() {
    frame = 0;
    des.clear();
}

void BattleRandomHelper::SetSeed(std::int32_t seed, bool addLog) {
    if (addLog) {
        m_log.Add("random seed:" + std::to_string(seed));
    }
    m_addLog = addLog;
    m_seed = Fix64(seed);
}

std::int32_t BattleRandomHelper::Next(std::int32_t nMax) {
    // Q and R are the quotient and remainder of M by A, which keeps both products within Fix64's
    // whole-number range. A negative difference is lifted by M.
    const Fix64 next = A * (m_seed % Q) - R * (m_seed / Q);
    m_seed = next >= Fix64::Zero ? next : next + M;
    const std::int32_t draw = (m_seed / M * Fix64(nMax)).ToInt();
    if (m_addLog) [[unlikely]] {
        m_log.Add("random num:" + std::to_string(draw));
    }
    return draw;
}

std::size_t BattleRandomHelper::NextIndex(std::size_t count) {
    return std::min(static_cast<std::size_t>(Next(static_cast<std::int32_t>(count))), count - 1);
}

} // namespace Vantor
