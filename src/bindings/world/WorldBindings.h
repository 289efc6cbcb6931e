#pragma once

namespace Nimbus {

namespace Lua {
class Binder;
}

/// The game characters and their signals.
void BindWorld(Lua::Binder& lua);
/// The world scene, its signals, models and scene objects.
void BindWorldScenes(Lua::Binder& lua);
/// The following and the main character's walk.
void BindWorldMovement(Lua::Binder& lua);
/// The helpers that play an avatar's actions and drive objects by clips.
void BindWorldActions(Lua::Binder& lua);

} // namespace Nimbus
