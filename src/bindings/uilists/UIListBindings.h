#pragma once

namespace Nimbus {

namespace Lua {
class Binder;
}

/// The grids, their data lists and item renderers, the scroll views, the carousel and the inline rich text. It
/// needs the widgets bound first.
void BindUILists(Lua::Binder& lua);

/// The inline texts, their manager with its atlases and renderer, and the emoji diagnostics.
void BindRichText(Lua::Binder& lua);

} // namespace Nimbus
