#pragma once

#include "battle/model/BattleTypes.h"

#include <functional>
#include <optional>

namespace Nimbus {
class CfgDymaicTabItem1Key;
}

namespace Vantor {

/// The power that a skill gives its user for a use, and its victims for a hit.
struct ReplyPowers {
    Fix64 reply;
    Fix64 hit;
};

/// A skill's dictionaries as its rows give them, before any battle changes them, and what follows from them alone.
struct DisplayColumns {
    SkillTexts texts;
    SkillFixes fixes;
    /// None when a column that they need is missing or no number.
    std::optional<ReplyPowers> powers;
};

/// The dictionaries read from each pair of skill and display rows, for all battles. Loaded tables are never freed,
/// so a row's address names it for the life of the process. Locked: battles on other threads read it too.
class DisplayRowCache {
public:
    using Reader = std::function<DisplayColumns()>;

    /// Reads the pair the first time it is asked for. What `read` throws passes through, and nothing is kept then.
    static const DisplayColumns& Get(const CfgSkillBase& skill, const CfgDymaicTabItem1Key& row, const Reader& read);
    /// Gives the dictionaries the stamps of earlier ones with the same keys: the rows of one table have the same
    /// titles, and a skill adds the same keys in a battle, so the places that a script's parameters found in one
    /// skill's dictionaries serve in the next.
    static void ShareKeys(SkillTexts& texts);
    static void ShareKeys(SkillFixes& fixes);

private:
    struct Cache;
    static Cache& TheCache();
};

} // namespace Vantor
