/*
 * Keeps an ordered list of display objects in which a child's depth equals its index. Each change
 * to the list ends in UpdateDeeps, which renumbers the children that moved and has them redraw
 * their order. Destroyed children leave empty references behind, which Tidy drops before the list
 * is read or changed. Stage signals and RenderDeep can run foreign code in the middle of a change,
 * so the list is checked again after them.
 */
#include "ui/framework/windows/DisplayObjectContainer.h"

#include "base/Format.h"
#include "framework/log/Log.h"
#include "platform/core/Fields.h"
#include "ui/framework/windows/BaseWindow.h"

#include <algorithm>
#include <stdexcept>

namespace Nimbus {

void DisplayObjectContainer::Describe(Fields& fields) {
    fields.Add("startRenderDeep", &DisplayObjectContainer::startRenderDeep);
}

int DisplayObjectContainer::numChildren() {
    Tidy();
    return static_cast<int>(mChildList.size());
}

// A child already in this list is only reordered, without a stage signal; a new one is reparented,
// reset to scale one and position zero, and announced before it enters the list.
void DisplayObjectContainer::AddChildAt(DisplayObject* child, int index) {
    if (!child || child->IsDestroyed()) {
        Log::Write(LogLevel::WARN, "要显示的对象不存在!");
        return;
    }
    // Refused before anything changes, since holding one's own holder would close the entity tree
    // into a loop.
    if (GetEntity().IsWithin(child->GetEntity())) {
        throw std::invalid_argument(Format("'{0}' cannot hold '{1}', which holds it", name, child->name));
    }
    Tidy();
    const auto here = std::ranges::find(mChildList, Ref<DisplayObject>(child));
    if (here != mChildList.end()) {
        // Taken out first, so the index counts the list without the child: moving A to 1 in A, B,
        // C leaves B, C and then gives B, A, C.
        mChildList.erase(here);
    } else {
        // A child of another container leaves that list first, or it would go on hiding windows there.
        if (auto* previous = dynamic_cast<DisplayObjectContainer*>(child->parent.Get());
            previous && previous != this && previous->Contains(child)) {
            previous->RemoveChild(child);
            if (child->IsDestroyed()) {
                return;
            }
        }
        child->GetEntity().SetParent(&GetEntity(), KeepPose::Local);
        // Set before the signal so that listeners see the new holder, and before UpdateDeeps
        // because a window's RenderDeep reads its sorting base from the parent.
        child->parent = this;
        child->GetTransform().SetLocalScale(Vector3(1));
        child->GetTransform().SetLocalPosition(Vector3(0));
        child->addToStage().Dispatch(child);
        // Its hook may have destroyed it or placed it elsewhere; one list only may hold it.
        if (child->IsDestroyed() || child->parent.Get() != this || Contains(child)) {
            return;
        }
    }
    // Read as unsigned, every negative index appends.
    const auto count = static_cast<std::uint32_t>(mChildList.size());
    // An index past the end is cut to the count, so with three children 10 becomes 3 and appends;
    // -1 reads as 4294967295 and does the same.
    const std::uint32_t place = std::min(static_cast<std::uint32_t>(index), count);
    mChildList.insert(mChildList.begin() + place, child);
    UpdateDeeps();
    child->GetEntity().SetSiblingIndex(static_cast<int>(place));
}

void DisplayObjectContainer::AddChildAfter(DisplayObject* child, DisplayObject* target) {
    Tidy();
    const auto found = std::ranges::find(mChildList, Ref<DisplayObject>(target));
    const int index = found == mChildList.end() ? -2 : static_cast<int>(found - mChildList.begin()) - 1;
    AddChildAt(child, index);
}

void DisplayObjectContainer::RemoveChild(DisplayObject* child) {
    if (!child) {
        Log::Write(LogLevel::WARN, "移除的显示对象不存在!");
        return;
    }
    Tidy();
    const auto here = std::ranges::find(mChildList, Ref<DisplayObject>(child));
    if (here == mChildList.end()) {
        Log::Write(LogLevel::WARN, "移除的显示对象不在目标列表中!");
        return;
    }
    // Erased before the signal, so listeners already find the child gone. Its parent field is not
    // cleared here, which is why AddChildAt asks the previous container whether it still contains
    // the child.
    mChildList.erase(here);
    child->removeToStage().Dispatch(child);
    // No index equals -1, so the next container is sure to see a changed depth. If the old number
    // stayed, a child moving from index 2 here to index 2 elsewhere would skip RenderDeep and keep
    // the old layer's sorting order.
    child->SetDeep(-1);
    UpdateDeeps();
}

DisplayObject* DisplayObjectContainer::GetChildByIndex(int index) {
    Tidy();
    if (index < 0 || index >= static_cast<int>(mChildList.size())) {
        return nullptr;
    }
    return mChildList[static_cast<std::size_t>(index)].Get();
}

int DisplayObjectContainer::GetTargetDeep(DisplayObject* child) {
    Tidy();
    const auto found = std::ranges::find(mChildList, Ref<DisplayObject>(child));
    if (!child || found == mChildList.end()) {
        Log::Write(LogLevel::WARN, "目标对象不存在!");
        return -1;
    }
    return static_cast<int>(found - mChildList.begin());
}

bool DisplayObjectContainer::Contains(const DisplayObject* child) {
    if (!child) {
        return false;
    }
    Tidy();
    return std::ranges::any_of(mChildList, [child](const Ref<DisplayObject>& node) { return node.Get() == child; });
}

std::vector<DisplayObject*> DisplayObjectContainer::Children() {
    Tidy();
    std::vector<DisplayObject*> children;
    children.reserve(mChildList.size());
    for (const Ref<DisplayObject>& child : mChildList) {
        children.push_back(child.Get());
    }
    return children;
}

BaseWindow* DisplayObjectContainer::GetBelongWindow() {
    // Scripts may set `parent` freely, so the chain can close on itself.
    std::vector<const DisplayObject*> seen;
    for (DisplayObject* node = this; node && std::ranges::find(seen, node) == seen.end(); node = node->parent.Get()) {
        if (auto* window = dynamic_cast<BaseWindow*>(node)) {
            return window;
        }
        seen.push_back(node);
    }
    return nullptr;
}

// Renumbers only when something was dropped. Even a query such as numChildren can therefore call
// RenderDeep on the children above a destroyed one.
void DisplayObjectContainer::Tidy() {
    if (std::erase_if(mChildList, [](const Ref<DisplayObject>& child) { return !child; }) > 0) {
        UpdateDeeps();
    }
}

void DisplayObjectContainer::UpdateDeeps() {
    // A hook may change the list, so it is read afresh on every turn.
    for (std::size_t i = 0; i < mChildList.size(); ++i) {
        DisplayObject* child = mChildList[i].Get();
        // Children whose index did not change are skipped: inserting at 1 among three redraws the
        // new child and the two above it, not the bottom one. The depth is stored first because
        // RenderDeep reads it.
        if (child && child->deep() != static_cast<int>(i)) {
            child->SetDeep(static_cast<int>(i));
            child->RenderDeep();
        }
    }
}

// AddChild and AddChildAfter both end in this override, so they are held to windows as well. Null
// is ignored silently here, while the base class logs a warning.
void NBWindowsContainer::AddChildAt(DisplayObject* child, int index) {
    if (!child) {
        return;
    }
    if (!dynamic_cast<BaseWindow*>(child)) {
        Log::Write(LogLevel::ERROR, "添加的对象:{0},必须是继承BaseWindow",
                   child->IsDestroyed() ? "" : child->GetEntity().Name());
        return;
    }
    DisplayObjectContainer::AddChildAt(child, index);
}

} // namespace Nimbus
