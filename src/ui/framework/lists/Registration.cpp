/*
 * Registers the component classes of the lists in a single call; the includes supply the
 * definitions of the types named in it.
 */
#include "ui/framework/lists/Registration.h"

#include "ui/framework/lists/NBCircleScroll.h"
#include "ui/framework/lists/NBGrid.h"
#include "ui/framework/lists/NBLuaGridRender.h"
#include "ui/framework/lists/NBScrollRect.h"
#include "ui/framework/lists/UITableScrollView.h"

namespace Nimbus {

void RegisterListComponents() {
    ComponentType::Register<NBGrid, NBGridRender, NBLuaGridRender, NBScrollRect, PartScrollRect, UITableScrollView,
                            ScrollIndexCall, NBCircleScroll>();
}

} // namespace Nimbus
