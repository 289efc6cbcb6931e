#pragma once

namespace Nimbus {

namespace Lua {
class Binder;
}

/// The pictures of windows: images by resource id, the fog mask, the video player, the model fade and the bloom. It
/// needs the widgets and controls bound first.
void BindUIPictures(Lua::Binder& lua);

} // namespace Nimbus
