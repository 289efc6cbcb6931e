/*
 * Registers the listed component types in one call; a new component of this framework has to join
 * the list to be found by name, and its base classes stand there as types of their own.
 */
#include "ui/framework/windows/Registration.h"

#include "platform/core/Fields.h"
#include "ui/framework/windows/BangPhoneAdapt.h"
#include "ui/framework/windows/NBApplication.h"
#include "ui/framework/windows/UIDynamicAtlas.h"
#include "ui/framework/windows/UIManager.h"

namespace Nimbus {

void RegisterWindowComponents() {
    ComponentType::Register<DisplayObjectContainer, NBWindowGroup, NBWindowsContainer, NBComponent, BaseWindow,
                            NBLuaComponent, LuaComponent, NBLuaWindow, NBFixDeepWindow, NBBaseWindow, UIZoomPopup,
                            AppRoot, NBApplication, NBAtlasImage, BangPhoneAdapt>();
}

} // namespace Nimbus
