#pragma once

namespace Nimbus {

namespace Lua {
class Binder;
}

/// The battle manager with its model and signals, playbacks, error replays and `GameClient.SendBattleEnd`.
void BindBattleFlow(Lua::Binder& lua);

} // namespace Nimbus
