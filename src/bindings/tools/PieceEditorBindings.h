#pragma once

namespace Nimbus {

namespace Lua {
class Binder;
}

/// The piece puzzle editor's screen and the drag component of its boards.
void BindPieceEditor(Lua::Binder& lua);

} // namespace Nimbus
