#pragma once

#include "framework/mvc/DisplayObject.h"

namespace Nimbus {

class InjectionBinder;
class MediatorMap;
class NBFacade;

/// Passes on the stage signals of a display object, which may be loaded on demand. That object keeps the view alive.
class NBView : public SignalSet {
public:
    /// Not loaded: a subclass's `Load` makes the panel.
    explicit NBView(std::uint32_t panelId = 0) : _panelID(panelId) {}
    static std::shared_ptr<NBView> Create(DisplayObject& node);

    virtual void Load() { _isLoadDone = true; }
    bool IsLoadDone() const { return _isLoadDone; }
    std::uint32_t UIPanelID() const { return _panelID; }
    /// Loads first if need be. Null when there is none or it is destroyed.
    DisplayObject* viewComponet();

    StageSignal& addToStage() { return getSignal<DisplayObject*>("addToStage"); }
    StageSignal& removeToStage() { return getSignal<DisplayObject*>("removeToStage"); }
    void OnAddToStage(DisplayObject* node) { addToStage().Dispatch(node); }
    void OnRemoveToStage(DisplayObject* node) { removeToStage().Dispatch(node); }

protected:
    /// Takes the node as this view's display object, listens to it and counts as loaded.
    void Attach(DisplayObject& node);

    bool _isLoadDone = false;
    Ref<DisplayObject> _viewComponet;
    std::uint32_t _panelID;
};

/// Runs a module's code when a view enters or leaves the stage. It lives as long as that view's signals hold it.
class Mediator : public Shared {
public:
    virtual void OnRegister() {}
    virtual void OnRemove() {}

    void SetFacade(NBFacade* facade);
    void SetInject(std::shared_ptr<InjectionBinder> binder) { m_inject = std::move(binder); }
    void SetViewComponet(DisplayObject& node) { SetViewComponet(NBView::Create(node)); }
    void SetViewComponet(const std::shared_ptr<NBView>& view);

    const std::shared_ptr<InjectionBinder>& inject() const { return m_inject; }
    std::shared_ptr<NBView> view() const { return m_View.lock(); }
    DisplayObject* viewComponet() const;
    /// Despite its name, the facade's mediator map. Throws without a facade.
    MediatorMap& commandMap() const;

    /// The signal gets a wrapper, so the listener cannot be removed again. It ends with the mediator.
    template <class... Args>
    void AddSignal(Signal<Args...>& signal, typename Signal<Args...>::Listener listener, bool once = false) {
        typename Signal<Args...>::Listener wrapper(this, [listener](Args... args) { listener(args...); });
        if (once) {
            signal.AddOnce(std::move(wrapper));
        } else {
            signal.AddListener(std::move(wrapper));
        }
    }

private:
    void OnViewAdded(DisplayObject*) { OnRegister(); }
    void OnViewRemoved(DisplayObject*) { OnRemove(); }

    NBFacade* m_facade = nullptr;
    Life m_facadeLife;
    std::shared_ptr<InjectionBinder> m_inject;
    std::weak_ptr<NBView> m_View;
};

} // namespace Nimbus
