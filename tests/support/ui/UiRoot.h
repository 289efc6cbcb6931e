#pragma once

#include "platform/widgets/Graphic.h"
#include "ui/framework/windows/NBApplication.h"
#include "ui/framework/windows/NBLuaWindow.h"

namespace Nimbus {

/// A UI root with its six layers, laid over the whole of `parent`; the popup layer sorts from 100.
NBApplication& BuildUiRoot(Entity& parent);

/// A window whose child "Content" fills `area` of the layer (all of it when empty) with a colour. It starts parked
/// and hidden.
template <class T = BaseWindow>
T& MakeWindow(std::string name, Color color, std::optional<Rect> area = std::nullopt);

/// Forgets what the window framework's singletons hold, as a new start of the game does.
void ResetWindowFramework();

} // namespace Nimbus
