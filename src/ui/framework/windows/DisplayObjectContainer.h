#pragma once

#include "framework/mvc/DisplayObject.h"

#include <vector>

namespace Nimbus {

class BaseWindow;

/// A node of the display list that holds others in depth order: index 0 is the bottom, and a child's `deep` is its
/// index. Children that are destroyed drop out of the list by themselves. Main thread only.
class DisplayObjectContainer : public DisplayObject {
public:
    static void Describe(Fields& fields);

    int numChildren();
    void AddChild(DisplayObject* child) { AddChildAt(child, -1); }
    /// Moves a child that is here already; takes one from another container out of that first.
    virtual void AddChildAt(DisplayObject* child, int index);
    /// Inserts below the target, at its index less one; a target that is not here appends.
    virtual void AddChildAfter(DisplayObject* child, DisplayObject* target);
    virtual void RemoveChild(DisplayObject* child);
    /// Null outside the list.
    DisplayObject* GetChildByIndex(int index);
    /// -1, with a warning, for what is not here.
    int GetTargetDeep(DisplayObject* child);
    bool Contains(const DisplayObject* child);
    /// The live children, bottom first: a copy, safe to walk while hooks change the list.
    std::vector<DisplayObject*> Children();
    /// The nearest window among this node and those that hold it.
    BaseWindow* GetBelongWindow();

    /// The sorting-order base of windows placed directly in this container.
    int startRenderDeep = 0;

protected:
    /// Forgets destroyed children and renumbers the rest.
    void Tidy();

private:
    void UpdateDeeps();

    std::vector<Ref<DisplayObject>> mChildList;
};

/// A container for groups of windows; it only forwards.
class NBWindowGroup : public DisplayObjectContainer {
public:
    void AddChildAt(DisplayObject* child, int index) override { DisplayObjectContainer::AddChildAt(child, index); }
    void RemoveChild(DisplayObject* child) override { DisplayObjectContainer::RemoveChild(child); }

    std::vector<Ref<BaseWindow>> _frozenList;
};

/// A container that takes windows only.
class NBWindowsContainer : public DisplayObjectContainer {
public:
    void AddChildAt(DisplayObject* child, int index) override;

    int startDeep = 0;
};

} // namespace Nimbus
