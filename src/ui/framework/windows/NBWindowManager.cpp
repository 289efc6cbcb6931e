/*
 * Keeps one record per window, keyed by window id, and carries windows through opening, covering,
 * uncovering and closing. Opening stores the data and layer in the record, puts the window into
 * the layer, announces it and refreshes; closing takes it out before hiding it. A refresh walks
 * one layer from the top down and switches its windows on or off. Hooks and signals run in the
 * middle of this and may call back in, so the code loops over copies, checks a window's place
 * again after many of these calls and queues nested refreshes.
 */
#include "ui/framework/windows/NBWindowManager.h"

#include "base/ScopeExit.h"
#include "engine/objects/NBEngine.h"
#include "ui/framework/windows/CommonUISignal.h"
#include "ui/framework/windows/NBApplication.h"
#include "ui/framework/windows/NBLuaWindow.h"
#include "ui/framework/windows/NBUIGlobals.h"
#include "ui/framework/windows/UIManager.h"

namespace Nimbus {

void NBWindowManager::UICell::OpenAt(int index) {
    DisplayObjectContainer* layer = addLayer.Get();
    BaseWindow* window = ui.Get();
    if (!layer || !window) {
        return;
    }
    // Read before AddChildAt, which gives the window a new parent; afterwards the layer it came
    // from could no longer be found.
    auto* former = dynamic_cast<DisplayObjectContainer*>(window->parent.Get());
    layer->AddChildAt(window, index);
    // Entering the layer runs the window's hooks, and one of them may have destroyed it.
    if (window->IsDestroyed()) {
        return;
    }
    Register3D(*window);
    window->SetData(data);
    // A listener of the data may have closed the window or opened it elsewhere, which said all there is to say.
    if (addLayer.Get() != layer || !IsStillIn(*window, *layer)) {
        RefreshFormerLayer(former);
        return;
    }
    isShow = true;
    CommonUISignal::Instance().OnWindowOpen().Dispatch(window);
    RefreshFormerLayer(former);
}

void NBWindowManager::UICell::Close() {
    BaseWindow* window = ui.Get();
    DisplayObjectContainer* layer = addLayer.Get();
    if (!window || !layer) {
        return;
    }
    // The record keeps `addLayer` after this, so the caller can still refresh the layer that the
    // window has just left.
    layer->RemoveChild(window);
    Remove3D(*window);
    // Checked again before each step, since both the removal and OnHide run hooks that may destroy
    // the window. The record is marked closed in either case.
    if (!window->IsDestroyed()) {
        window->OnHide();
    }
    if (!window->IsDestroyed()) {
        window->SetActive(false);
    }
    isShow = false;
    CommonUISignal::Instance().OnWindowClose().Dispatch(window);
}

void NBWindowManager::UICell::RefreshWindows() {
    instance().RefreshWindows(addLayer.Get());
}

void NBWindowManager::UICell::RefreshFormerLayer(DisplayObjectContainer* former) const {
    // A window taken from another layer has uncovered what lay below it there.
    if (former && former != addLayer.Get() && !former->IsDestroyed()) {
        instance().RefreshWindows(former);
    }
}

void NBWindowManager::Open(BaseWindow* window, Value data, int uiFlag, DisplayObjectContainer* layer, int index) {
    if (!window || window->IsDestroyed()) {
        return;
    }
    if (!layer) {
        layer = PopupLayer();
    }
    // Not null here, because the window was checked above. A window opened before gets its old
    // record back, with data and layer overwritten below.
    const std::shared_ptr<UICell> cell = GetUICell(window);
    window->SetUIFlag(uiFlag);
    cell->data = std::move(data);
    cell->addLayer = layer;
    cell->OpenAt(index);
    // The layer is read from the record again, as a listener may have opened the window elsewhere
    // during OpenAt.
    RefreshWindows(cell->addLayer.Get());
}

void NBWindowManager::Open(UIView& view, Value data, int uiFlag, DisplayObjectContainer* layer, int index) {
    Open(view.viewWindow(), std::move(data), uiFlag, layer, index);
}

void NBWindowManager::OpenWithUIFlag(int uiFlag) {
    for (const std::shared_ptr<UICell>& cell : Snapshot()) {
        BaseWindow* window = cell->ui.Get();
        if (window && window->UIFlag() == uiFlag) {
            // The empty value replaces the data the window was opened with before, and a window
            // open in another layer is moved to the popup layer.
            Open(window, {}, uiFlag);
        }
    }
}

void NBWindowManager::SetUIFlag(BaseWindow* window, int uiFlag) {
    if (window) {
        window->SetUIFlag(uiFlag);
    }
}

void NBWindowManager::Close(BaseWindow* window, bool isDestory) {
    if (!window || window->IsDestroyed()) {
        return;
    }
    // The shared pointer keeps the record alive to the end of this method, even when a hook or the
    // erase below takes it out of the table.
    const std::shared_ptr<UICell> cell = GetUICell(window);
    DisplayObjectContainer* layer = cell->addLayer.Get();
    if (!layer || !IsContains(window, layer)) {
        return;
    }
    const int id = window->id();
    cell->Close();
    RefreshWindows(layer);
    if (isDestory || window->isDestory) {
        _cells.erase(id);
        window->Destory();
    }
}

void NBWindowManager::Close(UIView& view, bool isDestory) {
    Close(view.LoadedWindow(), isDestory);
}

void NBWindowManager::CloseByFlag(int uiFlag, bool isDestory) {
    // Windows are destroyed in a second pass, after the whole group has been closed. The handles
    // turn empty for a window that a hook destroys in between, and the second pass skips it.
    std::vector<Ref<BaseWindow>> closed;
    for (const std::shared_ptr<UICell>& cell : Snapshot()) {
        BaseWindow* window = cell->ui.Get();
        if (!window || !cell->addLayer || window->UIFlag() != uiFlag || !IsContains(window)) {
            continue;
        }
        cell->Close();
        RefreshWindows(cell->addLayer.Get());
        closed.emplace_back(window);
    }
    if (!isDestory) {
        return;
    }
    for (const Ref<BaseWindow>& window : closed) {
        if (window) {
            _cells.erase(window->id());
            window->Destory();
        }
    }
}

void NBWindowManager::CloseAll(bool isDestory) {
    const NBApplication* app = NBUIGlobals::app;
    const DisplayObjectContainer* always = app ? app->alwayslayer.Get() : nullptr;
    // Ids are noted before destruction, so that the records can be erased after the loop without
    // touching the windows again.
    std::vector<int> destroyed;
    for (const std::shared_ptr<UICell>& cell : Snapshot()) {
        BaseWindow* window = cell->ui.Get();
        if (!window) {
            continue;
        }
        if (always && cell->addLayer.Get() == always) {
            continue;
        }
        if (cell->addLayer && IsContains(window, cell->addLayer.Get())) {
            cell->Close();
        }
        // This stands outside the test above, so a known window that is already closed is
        // destroyed as well. With `isDestory` false, just the windows that carry their own
        // `isDestory` mark go; the others keep their records.
        if (!window->IsDestroyed() && (isDestory || window->isDestory)) {
            destroyed.push_back(window->id());
            window->Destory();
        }
    }
    for (const int id : destroyed) {
        _cells.erase(id);
    }
    ForgetDestroyed();
}

std::shared_ptr<NBWindowManager::UICell> NBWindowManager::GetUICell(BaseWindow* window) {
    if (!window || window->IsDestroyed()) {
        return nullptr;
    }
    ForgetDestroyed();
    // The index operator enters an empty pointer for an unknown id, which the next step fills.
    // Even a query such as IsWindowOpened therefore leaves a record behind, with `isShow` false.
    std::shared_ptr<UICell>& cell = _cells[window->id()];
    if (!cell) {
        cell = std::make_shared<UICell>();
        cell->ui = window;
    }
    return cell;
}

bool NBWindowManager::IsWindowOpened(BaseWindow* window) {
    const std::shared_ptr<UICell> cell = GetUICell(window);
    return cell && cell->isShow;
}

bool NBWindowManager::IsWindowOpened(UIView& view) {
    return IsWindowOpened(view.LoadedWindow());
}

bool NBWindowManager::IsContains(BaseWindow* window, DisplayObjectContainer* layer) {
    if (!window || window->IsDestroyed()) {
        return false;
    }
    if (layer) {
        return layer->Contains(window);
    }
    DisplayObjectContainer* popup = PopupLayer();
    if (!popup || !popup->Contains(window)) {
        return false;
    }
    // An `Optimize` window can be a child of the popup layer while hidden, so its engine layer
    // decides.
    return !window->Optimize || window->GetEntity().Layer() == ELayer::Layer_UI;
}

bool NBWindowManager::IsContains(UIView& view, DisplayObjectContainer* layer) {
    return IsContains(view.LoadedWindow(), layer);
}

void NBWindowManager::RefreshWindows(DisplayObjectContainer* layer) {
    if (!layer || layer->IsDestroyed()) {
        return;
    }
    // Queued before the test below, so a request made from a hook is not lost. If refreshing A
    // asks for B and then for A again, the outer loop runs A, B, A, and no pass starts inside
    // another.
    m_pendingRefresh.emplace_back(layer);
    if (m_refreshing) {
        return;
    }
    m_refreshing = true;
    // Runs on an exception too; otherwise `m_refreshing` would stay set and later refreshes would
    // just queue up.
    const ScopeExit done([this] {
        m_refreshing = false;
        m_pendingRefresh.clear();
    });
    while (!m_pendingRefresh.empty()) {
        const Ref<DisplayObjectContainer> next = m_pendingRefresh.front();
        m_pendingRefresh.pop_front();
        if (next) {
            Refresh(*next);
        }
    }
}

std::size_t NBWindowManager::CellCount() {
    ForgetDestroyed();
    return _cells.size();
}

void NBWindowManager::Register3D(BaseWindow& window) {
    const auto* script = dynamic_cast<const NBLuaWindow*>(&window);
    if (script && script->is3DView()) {
        UICell::opened3DWindow.TryAdd(window.id(), &window);
    }
}

void NBWindowManager::Remove3D(const BaseWindow& window) {
    UICell::opened3DWindow.erase(window.id());
}

DisplayObjectContainer* NBWindowManager::PopupLayer() {
    return NBUIGlobals::app ? NBUIGlobals::app->popuplayer.Get() : nullptr;
}

void NBWindowManager::ForgetDestroyed() {
    // Ids are gathered first, because erasing inside the loops would disturb the maps being
    // walked.
    std::vector<int> gone;
    for (const auto& [id, cell] : _cells) {
        if (!cell->ui) {
            gone.push_back(id);
        }
    }
    for (const auto& [id, window] : UICell::opened3DWindow) {
        if (!window) {
            gone.push_back(id);
        }
    }
    for (const int id : gone) {
        _cells.erase(id);
        UICell::opened3DWindow.erase(id);
    }
}

void NBWindowManager::Refresh(DisplayObjectContainer& layer) {
    m_topFullScreenWindown = nullptr;
    // A copy, since hooks called in the loop may add or remove children. With A at the bottom, a
    // full-screen B and C on top, the walk goes C, B, A: C and B are shown, B sets `covered`, and
    // A is hidden.
    const std::vector<DisplayObject*> children = layer.Children();
    bool covered = false;
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        auto* window = dynamic_cast<BaseWindow*>(*child);
        // A hook earlier in the pass may have closed or destroyed it.
        if (!window || !IsStillIn(*window, layer)) {
            continue;
        }
        // Each window goes to the front of the sibling list in turn, so the walk from the top down
        // ends in the order of the children: C, then B C, then A B C.
        window->GetEntity().SetSiblingIndex(0);
        if (covered) {
            // Hooks and signals fire on a change of state alone; a window that is already covered
            // is passed over in silence.
            if (window->Active()) {
                window->SetActive(false);
                // Its own hook may have closed it, which announced all there is to say.
                if (!IsStillIn(*window, layer)) {
                    continue;
                }
                window->OnHide();
                Remove3D(*window);
                CommonUISignal::Instance().OnWindowDisActive().Dispatch(window);
            }
            continue;
        }
        if (!window->Active()) {
            window->SetActive(true);
            if (!IsStillIn(*window, layer)) {
                continue;
            }
            window->OnShow();
            Register3D(*window);
            CommonUISignal::Instance().OnWindowActive().Dispatch(window);
        }
        // Tested for windows that were active already too, as they cover what lies below just the
        // same.
        if (!window->IsDestroyed() && window->isFullScreen) {
            m_topFullScreenWindown = window;
            covered = true;
        }
    }
    CommonUISignal::Instance().OnWindowRefresh().Dispatch();
}

bool NBWindowManager::IsStillIn(const BaseWindow& window, DisplayObjectContainer& layer) {
    return !window.IsDestroyed() && !layer.IsDestroyed() && layer.Contains(&window);
}

std::vector<std::shared_ptr<NBWindowManager::UICell>> NBWindowManager::Snapshot() {
    // Dropped first, so that the copy starts without records of dead windows. The copied pointers
    // keep each record alive while callers open, close and erase.
    ForgetDestroyed();
    std::vector<std::shared_ptr<UICell>> cells;
    cells.reserve(_cells.size());
    for (const auto& [id, cell] : _cells) {
        cells.push_back(cell);
    }
    return cells;
}

} // namespace Nimbus
