#pragma once

#include "base/OrderedMap.h"
#include "base/Port.h"
#include "framework/mvc/Mediator.h"
#include "framework/oper/Oper.h"
#include "framework/singleton/Singleton.h"
#include "platform/core/Asset.h"
#include "platform/core/Routine.h"
#include "ui/framework/windows/BaseWindow.h"

namespace Nimbus {

class UIView;
using UIViewPtr = std::shared_ptr<UIView>;

/// What the UI manager needs of the text controls above it. Unwired, texts keep their string-table ids.
class UITextParsing : public Port<UITextParsing> {
public:
    /// Makes the labels replace each string-table id in braces by its text.
    virtual void UseStringTable() {}
};

/// Turns panel ids into panels parked, hidden, in the parking layer of the UI root, remembers which panel each one
/// is, holds the views of the client's own windows and the UI lock. Destroyed panels drop out of its records.
/// The global context hands it out; main thread only. Scripts hold it by reference, as a `Trackable`.
class UIManager final : public NBSingleton<UIManager>, public Trackable {
public:
    using Created = Delegate<void(Entity*)>;

    /// Gives the labels the string table, then makes the views of the client's own windows; no panel loads.
    void Init();

    /// Dispatched on every call, locked already or not. The number names this lock for `ReleaseLock`.
    std::uint64_t LockUI(const std::string& reason);
    void UnLockUI();
    /// Unlocks only while the lock is still the one that `LockUI` numbered so: not one taken since, by a script or
    /// another caller.
    void ReleaseLock(std::uint64_t lock);
    bool IsLock() const { return mIsLock; }

    /// Loads the panel now; null, with an error, when there is none.
    Entity* CreateUI(std::uint32_t panelId);
    /// Requests the panel and hands the new object over a frame after it is made; nothing after a failure.
    RoutineHandle CreateUI(std::uint32_t panelId, Created done);
    /// The T of a new panel.
    template <class T>
    T* CreateUIAs(std::uint32_t panelId) {
        Entity* panel = CreateUI(panelId);
        if (!panel) {
            ReportNoComponent(panelId);
            return nullptr;
        }
        return panel->GetComponent<T>();
    }

    /// Destroys the oldest live panel of that id.
    void DestoryUI(std::uint32_t panelId);
    DisplayObject* GetUIByResID(std::uint32_t panelId);
    /// Empty when there is none.
    std::vector<DisplayObject*> GetAllUIByResID(std::uint32_t panelId);
    /// 0 for an object that is not a live panel.
    std::uint32_t GetResIDByObject(const Entity* object);
    /// Loads the loading window's resource, then makes its view.
    Routine InitLoginUI();

    UIViewPtr emptyUI;
    UIViewPtr loginUI;
    UIViewPtr serverListUI;
    UIViewPtr accountManagerUI;
    UIViewPtr loadingUI;
    UIViewPtr dialogView;
    UIViewPtr loadingS;
    UIViewPtr eMWChangeACC;
    UIViewPtr eMWAccountEnter;
    UIViewPtr eMWRegister;
    UIViewPtr eMWLogin;
    UIViewPtr eMWAccCenter;
    UIViewPtr eMWBind;
    UIViewPtr eMWWelcomeUI;
    UIViewPtr eMWLoginType;
    UIViewPtr waitWin;
    UIViewPtr messageView;
    UIViewPtr ePrivacyClauseUI;
    UIViewPtr fightCenterView;
    UIViewPtr fightFlowTextView;
    UIViewPtr dialogView2;
    UIViewPtr dialogView3;

private:
    struct Record {
        std::uint32_t panelId;
        Ref<Entity> object;
    };

    static void ReportMissing(std::uint32_t panelId);
    static void ReportNoComponent(std::uint32_t panelId);
    static Routine Creating(std::uint32_t panelId, Created done);
    Entity& Instantiate(const Asset& asset, std::uint32_t panelId);
    void ForgetDestroyed();

    bool mIsLock = false;
    std::uint64_t m_lockNumber = 0;
    OrderedMap<std::uint32_t, std::vector<Ref<DisplayObject>>> UIDir;
    OrderedMap<int, Record> UIResId;
};

/// The view of one panel id. Asking for its window makes the panel, and makes it anew once it is destroyed; its
/// stage signals pass on those of the present panel.
class UIView final : public NBView {
public:
    explicit UIView(std::uint32_t panelId) : NBView(panelId) {}
    /// Of a panel that exists already.
    static UIViewPtr Create(DisplayObject& node);

    void Load() override;
    /// Loads first when needed, also once the panel is gone.
    DisplayObject* viewComponet();
    /// Loads first when needed; null when the panel is no window.
    BaseWindow* viewWindow();
    /// The present panel's window, without loading.
    BaseWindow* LoadedWindow() const;
};

/// Shows popups one after another in the popup layer.
class PopupManager final : public NBSingleton<PopupManager>, public Trackable {
public:
    void Register(DisplayObjectContainer* app, DisplayObjectContainer* popups);
    /// On top of the popup layer. The owner, modality and centring do nothing.
    DisplayObject* ShowPopup(DisplayObject* popup, DisplayObject* owner = nullptr, bool modal = false,
                             const std::string& centerMode = {});
    /// Shows it once those committed before it have left the stage.
    DisplayObject* QueuePopup(DisplayObject* popup, DisplayObject* owner = nullptr, bool modal = false,
                              const std::string& centerMode = {}, NBQueuePtr queue = nullptr);
    void RemovPopup(DisplayObject* popup);
    /// Drops the waiting popups and halts the one shown.
    void ClearAllPopup();
    const NBQueuePtr& GetPopQueue();

    Ref<DisplayObjectContainer> application;
    Ref<DisplayObjectContainer> popupLayer;
    Ref<DisplayObjectContainer> effectTarget;

private:
    void OnPopupClosed(DisplayObject* popup);

    NBQueuePtr m_popupQueue;
};

/// Completes when its popup leaves the stage.
class PopupOper final : public Oper {
public:
    PopupOper(DisplayObject* shown, DisplayObject* by, bool isModal, std::string center)
        : popup(shown), owner(by), modal(isModal), centerMode(std::move(center)) {}

    void Execute() override;
    void End() override;

    Ref<DisplayObject> popup;
    Ref<DisplayObject> owner;
    bool modal;
    std::string centerMode;
    Vector2 offest{0};

private:
    void OnRemoved(DisplayObject*) { Result(); }
};

/// For flows that wait on a panel; nothing in the client raises its behaviours.
class UIPanelOper final : public Oper {
public:
    UIPanelOper(std::uint32_t panelId, ValueList args, int behaviour)
        : m_panelId(panelId), m_args(std::move(args)), completeUIBehavior(behaviour) {}
    UIPanelOper(std::uint32_t panelId, std::uint32_t hidePanelId, ValueList args, int behaviour)
        : m_panelId(panelId), m_hidePanelId(hidePanelId), m_args(std::move(args)), completeUIBehavior(behaviour) {}

    void OnUIBehavior(std::uint32_t /*panelId*/, int /*behaviour*/) {}
    /// Completes a frame later.
    static Routine PanelClose(std::shared_ptr<UIPanelOper> self);
    std::string ToString() const override;

    std::uint32_t m_panelId;
    std::uint32_t m_hidePanelId = ~0U;
    ValueList m_args;
    int completeUIBehavior;
    bool isWaitLoadRes = false;
};

/// Completes a frame after a behaviour of its panel that has no bit outside `completeUIBehavior`.
class WaitUIPanelHideOper final : public Oper {
public:
    WaitUIPanelHideOper(std::uint32_t panelId, int behaviour) : m_panelId(panelId), completeUIBehavior(behaviour) {}

    void OnUIBehavior(std::uint32_t panelId, int behaviour);
    std::string ToString() const override;

    std::uint32_t m_panelId;
    int completeUIBehavior;
};

/// Completes when its object is clicked, or at once when there is no such object.
class UIClickOper final : public Oper {
public:
    explicit UIClickOper(Entity* object) : m_obj(object) {}
    explicit UIClickOper(std::string objectPath) : m_objPath(std::move(objectPath)) {}

    void Execute() override;
    void OnClick(Entity* object);

    Ref<Entity> m_obj;
    std::string m_objPath;
};

/// A window class without behaviour of its own.
class UIZoomPopup final : public BaseWindow {};

} // namespace Nimbus
