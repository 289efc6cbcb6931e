#pragma once

namespace Nimbus {

namespace Lua {
class Binder;
}

/// The piece puzzle editor's model, its records and the file helpers both puzzle editors share.
void BindPiecePuzzle(Lua::Binder& lua);

} // namespace Nimbus
