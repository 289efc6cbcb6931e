/*
 * Hides a fighter's body after a delay and brings it back after a set time. AddAction parses the
 * two times and queues an entry that shares ownership of the visible fighter, so the entry can
 * still restore it later. Tick runs down the delay, hides the body, then runs down the hidden time
 * and shows it again. Reset ends all pending entries at once.
 */
#include "battle/view/HideGameObjectBodyMgr.h"

#include "battle/flow/FightManage.h"
#include "battle/view/FightWorldSystem.h"
#include "battle/view/ViewHelpers.h"

#include <charconv>

namespace Vantor {

using namespace Nimbus;

namespace {

constexpr std::size_t HideDataSize = 2;

// The whole text must be a decimal number that fits an int: "250" gives 250, while "250ms", " 250"
// or an overflowing number gives nothing.
std::optional<int> ParseMilliseconds(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    // A time of 0 still lasts one tick.
    return value == 0 ? 1 : value;
}

int RenderInterval() {
    return static_cast<int>(FightManage::Instance().SyncTimeUtils().RenderInterval());
}

} // namespace

HideGameObjectBodyMgr& HideGameObjectBodyMgr::Instance() {
    static HideGameObjectBodyMgr instance;
    return instance;
}

void HideGameObjectBodyMgr::AddAction(CharacterInfo& fighter, std::span<const std::string> data) {
    if (data.size() != HideDataSize) {
        return;
    }
    const FightCharacterPtr character = FightWorldSystem::Instance().GetSharedFightCharacter(fighter.GetId());
    if (!character) {
        // The shared lookup above stays silent, so this second lookup is made only for its error
        // log.
        FindOrReport(fighter.GetId());
        return;
    }
    const std::optional<int> beginTime = ParseMilliseconds(data[0]);
    const std::optional<int> actionTime = ParseMilliseconds(data[1]);
    // Both times must parse or nothing is queued. A second request for the same fighter becomes
    // its own entry.
    if (beginTime && actionTime) {
        m_actions.push_back({character, *beginTime, *actionTime});
    }
}

void HideGameObjectBodyMgr::ShowBody(NBFightCharacter& character, bool visible) {
    if (const CharacterPtr sc = character.sc()) {
        sc->SetVisible(visible);
        sc->SetVisibleHead(visible);
    }
}

void HideGameObjectBodyMgr::Tick() {
    const int interval = RenderInterval();
    // Runs from the back, so erasing entry i shifts only entries already handled.
    for (std::size_t i = m_actions.size(); i-- > 0;) {
        HideBodyInfo& entry = m_actions[i];
        const CharacterInfo* fighter = entry.m_character->Info();
        if (!fighter || fighter->IsDead()) {
            ShowBody(*entry.m_character, true);
            m_actions.erase(m_actions.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (entry.BeginTime >= 1) {
            entry.BeginTime -= interval;
            if (entry.BeginTime < 1) {
                ShowBody(*entry.m_character, false);
            }
        } else if (entry.ActionTime > 0) {
            entry.ActionTime -= interval;
            if (entry.ActionTime < 1) {
                ShowBody(*entry.m_character, true);
                m_actions.erase(m_actions.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    }
}

void HideGameObjectBodyMgr::Reset() {
    // The queue is emptied before any body is shown, and the loop walks the local list, newest
    // entry first.
    const std::vector<HideBodyInfo> actions = std::exchange(m_actions, {});
    for (auto entry = actions.rbegin(); entry != actions.rend(); ++entry) {
        ShowBody(*entry->m_character, true);
    }
}

} // namespace Vantor
