#pragma once

namespace Nimbus {

namespace Lua {
class Binder;
}

/// The scene with its elements and characters, and the areas below.
void BindScene(Lua::Binder& lua);

/// The engine's root, listeners and object handles.
void BindSceneObjects(Lua::Binder& lua);
/// Models, avatars and their animation.
void BindModels(Lua::Binder& lua);
/// The avatar assembler and the looks it reads.
void BindAvatars(Lua::Binder& lua);
void BindSceneCamera(Lua::Binder& lua);
void BindSound(Lua::Binder& lua);
/// Effects, dynamic elements and the trigger artist.
void BindEffects(Lua::Binder& lua);
/// The camera helpers and the render look.
void BindLook(Lua::Binder& lua);

} // namespace Nimbus
