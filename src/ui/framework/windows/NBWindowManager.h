#pragma once

#include "base/OrderedMap.h"
#include "framework/singleton/Singleton.h"
#include "ui/framework/windows/BaseWindow.h"

#include <deque>

namespace Nimbus {

class UIView;

/// Opens and closes windows in the layers of the UI root and decides which are shown: from the top of a layer down,
/// windows show until the first full-screen one, and all below it hide. Every change is announced on
/// `CommonUISignal`. Hooks and listeners may open, close or destroy windows at any point. Main thread only. Scripts
/// hold it by reference, as a `Trackable`, and not a copy of it.
class NBWindowManager final : public NBSingleton<NBWindowManager>, public Trackable {
public:
    /// What the manager knows of one window.
    class UICell final : public Shared {
    public:
        /// Puts the window into its layer at that index, gives it its data and announces it; no refresh.
        void OpenAt(int index);
        void Open() { OpenAt(-1); }
        /// Takes it out of its layer, hides it and announces it; no refresh.
        void Close();
        void RefreshWindows();

        Ref<BaseWindow> ui;
        Value data;
        Ref<DisplayObjectContainer> addLayer;
        /// From opening until closing, shown or covered.
        bool isShow = false;

        /// Script windows with a 3D view, while they are shown.
        static inline OrderedMap<int, Ref<BaseWindow>> opened3DWindow;

    private:
        void RefreshFormerLayer(DisplayObjectContainer* former) const;
    };

    /// Without a layer, into the popup layer; index -1 is on top.
    void Open(BaseWindow* window, Value data = {}, int uiFlag = 0, DisplayObjectContainer* layer = nullptr,
              int index = -1);
    /// Loads the view's panel when needed.
    void Open(UIView& view, Value data = {}, int uiFlag = 0, DisplayObjectContainer* layer = nullptr, int index = -1);
    /// Opens on top of the popup layer every known window of that flag group.
    void OpenWithUIFlag(int uiFlag);
    void SetUIFlag(BaseWindow* window, int uiFlag);

    /// Nothing for a window that is not in the layer it was opened into.
    void Close(BaseWindow* window, bool isDestory = false);
    /// Loads nothing.
    void Close(UIView& view, bool isDestory = false);
    /// Every window of that flag group in the popup layer.
    void CloseByFlag(int uiFlag, bool isDestory);
    /// All but the windows of the always layer; no refresh.
    void CloseAll(bool isDestory);

    /// Made and kept when missing; null for no window.
    std::shared_ptr<UICell> GetUICell(BaseWindow* window);
    bool IsWindowOpened(BaseWindow* window);
    bool IsWindowOpened(UIView& view);
    /// Without a layer, the popup layer, where an `Optimize` window hidden in the hidden layer does not count.
    bool IsContains(BaseWindow* window, DisplayObjectContainer* layer = nullptr);
    bool IsContains(UIView& view, DisplayObjectContainer* layer = nullptr);
    /// A refresh asked for during another runs after it.
    void RefreshWindows(DisplayObjectContainer* layer);

    /// Of the layer refreshed last.
    BaseWindow* topFullScreenWindown() const { return m_topFullScreenWindown.Get(); }
    std::size_t CellCount();

private:
    static void Register3D(BaseWindow& window);
    static void Remove3D(const BaseWindow& window);
    static DisplayObjectContainer* PopupLayer();
    static bool IsStillIn(const BaseWindow& window, DisplayObjectContainer& layer);

    void ForgetDestroyed();
    void Refresh(DisplayObjectContainer& layer);
    std::vector<std::shared_ptr<UICell>> Snapshot();

    OrderedMap<int, std::shared_ptr<UICell>> _cells;
    Ref<BaseWindow> m_topFullScreenWindown;
    bool m_refreshing = false;
    std::deque<Ref<DisplayObjectContainer>> m_pendingRefresh;
};

/// Depth constants for scripts.
class NBWindowDeepManager final : public NBSingleton<NBWindowDeepManager> {
public:
    static constexpr int MaxValue = 1000000;
    static constexpr int Count = 1000;
    static constexpr int PopupDeep = 0;
};

} // namespace Nimbus
