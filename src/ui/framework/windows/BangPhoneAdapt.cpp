/*
 * Fits a panel to a notched screen by asking the Lua scripts once, in OnStarted, whether the phone
 * has a notch and how wide the inset is. A panel with an AspectFitter just gets a fixed ratio;
 * otherwise its offsets are changed and recorded, and OnEnabled writes them back on later enables.
 */
#include "ui/framework/windows/BangPhoneAdapt.h"

#include "lua/LuaScriptManager.h"
#include "platform/widgets/layout/Layout.h"
#include "ui/framework/windows/BaseWindow.h"

#include <algorithm>

namespace Nimbus {

void BangPhoneAdapt::OnStarted() {
    window = GetEntity().GetComponent<BaseWindow>();
    LuaScriptManager& scripts = LuaScriptManager::instance();
    if (!scripts.IsInitDone || !scripts.GuardedInvoke<bool>("LuaMain._IsBangPhone")) {
        return;
    }
    _isBangPhone = true;
    if (auto* fitter = GetEntity().GetComponent<AspectFitter>()) {
        fitter->ratio = FittedAspect;
        return;
    }
    const auto inset = scripts.GuardedInvoke<Vector2>("LuaMain._BangPhoneGetOffset");
    LayoutRect& rect = LayoutRect::Of(*this);
    maxOffset = rect.OffsetMax();
    SetRect(rect, inset);
    minOffset = rect.OffsetMin();
    m_recorded = true;
    if (!window) {
        return;
    }
    std::vector<LayoutRect*> backgrounds;
    // A rectangle named by two of the fields must be stretched once only: with an inset of 80, a
    // second pass would push it out by 160.
    const auto collect = [&backgrounds](LayoutRect* rect) {
        if (rect && std::ranges::find(backgrounds, rect) == backgrounds.end()) {
            backgrounds.push_back(rect);
        }
    };
    collect(window->windowBg.Get());
    collect(window->WindowMask ? window->WindowMask->GetComponent<LayoutRect>() : nullptr);
    collect(window->adaptMask ? window->adaptMask->GetComponent<LayoutRect>() : nullptr);
    for (LayoutRect* background : backgrounds) {
        SetRect(*background, -inset);
    }
}

void BangPhoneAdapt::OnEnabled() {
    if (!_isBangPhone || !m_recorded) {
        return;
    }
    LayoutRect::Of(*this).SetOffsets(minOffset, maxOffset);
}

// Adds to the lower-left offset alone, so with an offset of (80, 0) the left edge moves 80 inward
// and the right edge stays. Rectangles not anchored to the right edge are left untouched.
void BangPhoneAdapt::SetRect(LayoutRect& rect, Vector2 offset) {
    if (rect.AnchorMax().x == 1) {
        rect.SetOffsets(rect.OffsetMin() + offset, rect.OffsetMax());
    }
}

} // namespace Nimbus
