/*
 * Passes an item click to the handler of the current cursor mode.
 */
#include "ui/content/input/MouseStateMgr.h"

namespace Nimbus {

MouseStateMgr& MouseStateMgr::instance() {
    static MouseStateMgr mgr;
    return mgr;
}

// The order must follow `EMouseState`, whose value is the index: 0 plain, 1 split, 2 seal.
MouseStateMgr::MouseStateMgr()
    : clickEventObj{std::make_unique<MouseOp>(), std::make_unique<ItemSplit>(), std::make_unique<ItemSeal>()} {}

void MouseStateMgr::Click(std::uint32_t itemIndex) {
    if (MouseOp* op = GetMouseOp(mouseState)) {
        op->OnClick(itemIndex);
    }
}

MouseOp* MouseStateMgr::GetMouseOp(EMouseState state) const {
    // `EMouseState_Num` is 3, one past the end, where `at` would throw.
    if (state != EMouseState::EMouseState_Split && state != EMouseState::EMouseState_Seal) {
        return nullptr;
    }
    return clickEventObj.at(static_cast<std::size_t>(state)).get();
}

} // namespace Nimbus
