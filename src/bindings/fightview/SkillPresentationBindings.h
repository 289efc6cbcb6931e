#pragma once

namespace Nimbus {

namespace Lua {
class Binder;
}

/// The skill effects of the shown battle's fighters and the look of an ultimate's caster.
void BindSkillPresentation(Lua::Binder& lua);

} // namespace Nimbus
