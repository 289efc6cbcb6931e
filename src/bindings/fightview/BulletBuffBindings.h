#pragma once

namespace Nimbus {

namespace Lua {
class Binder;
}

/// The shown battle's bullet, buff and buff-end presentations with their records.
void BindBulletBuffPresentation(Lua::Binder& lua);

} // namespace Nimbus
