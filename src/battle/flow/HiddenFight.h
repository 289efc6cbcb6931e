#pragma once

namespace Vantor {

class FightManage;

/// The body of a work item: waits for the tables and the skill scripts, and then computes the manager's current
/// battle. An imitate battle stops at its first winner or its time limit. False when the client quits, or, logged,
/// when the battle cannot start or go on.
bool ComputeHiddenFight(FightManage& fight);

} // namespace Vantor
