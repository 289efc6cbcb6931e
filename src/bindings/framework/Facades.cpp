/*
 * Gives Lua scripts the view and mediator layer: signals, display objects, the facade with its two
 * maps, mediators and views. A script creates a facade with New, reaches its mediatorMap, and adds
 * a mediator together with either a display object or a view. The mediator can then attach script
 * functions to signals through AddSignal, which goes through a local adapter instead of a Mediator
 * member.
 */
#include "bindings/framework/FrameworkBindings.h"
#include "framework/mvc/NBFacade.h"
#include "lua/Binder.h"

namespace Nimbus {

namespace {

void AddScriptListener(Mediator& mediator, BaseSignal& signal, BaseSignal::UntypedListener listener, bool once) {
    // The listener is wrapped so that the signal receives the mediator as the target in place of
    // whatever the script function carried. The lambda holds its own copy of the listener, which
    // therefore stays alive as long as the wrapper does, even after this function returns.
    const BaseSignal::UntypedListener wrapper(&mediator, [listener](ValueSpan arguments) { listener(arguments); });
    if (once) {
        signal.AddUntypedOnce(wrapper);
    } else {
        signal.AddUntypedListener(wrapper);
    }
}

void BindDisplayObject(Lua::Binder& lua) {
    // The bases go first: SignalMono, then DisplayObject, which derives from it and so offers
    // getSignal as well.
    lua.Class<SignalMono>("SignalMono")
        .Property("numListeners", &SignalMono::numListeners)
        .Method("getSignal", [](SignalMono& self, std::string_view name) -> BaseSignal* {
            // A signal that is already there is returned under its base type whatever its concrete
            // type is. The typed getSignal is reached when the lookup yields null.
            BaseSignal* existing = self.FindSignal(name);
            return existing ? existing : self.getSignal(name);
        });
    lua.Class<DisplayObject, SignalMono>("DisplayObject")
        .Field("name", &DisplayObject::name)
        .Field("parent", &DisplayObject::parent)
        .Property("deep", &DisplayObject::deep, &DisplayObject::SetDeep)
        .Property("UIPanelID", &DisplayObject::UIPanelID, &DisplayObject::SetUIPanelID)
        .Property("Active", &DisplayObject::Active, &DisplayObject::SetActive)
        .Property("addToStage", &DisplayObject::addToStage)
        .Property("removeToStage", &DisplayObject::removeToStage)
        .Property("activeSignal", &DisplayObject::activeSignal)
        .Property("deActiveSignal", &DisplayObject::deActiveSignal)
        .Property("unCoverSignal", &DisplayObject::unCoverSignal)
        .Property("coverSignal", &DisplayObject::coverSignal)
        .Property("onSignalStart", &DisplayObject::onSignalStart)
        // Nothing in the framework calls these two: the scripts do, and a subclass's own steps run.
        .Method("OnActive", &DisplayObject::OnActive)
        .Method("OnDeActive", &DisplayObject::OnDeActive)
        .Method("RenderDeep", &DisplayObject::RenderDeep)
        .Method("OnRenderDeep", &DisplayObject::OnRenderDeep)
        .Method("Destory", &DisplayObject::Destory);
}

} // namespace

void BindFacades(Lua::Binder& lua) {
    using MediatorPtr = const std::shared_ptr<Mediator>&;
    using ViewPtr = const std::shared_ptr<NBView>&;
    // Display objects come first because the mediator classes below take DisplayObject in their
    // signatures.
    BindDisplayObject(lua);
    lua.Class<NBActor>("NBActor").Constructor<>().Method("Init", &NBActor::Init);
    lua.Class<NBFacade>("NBFacade")
        .Static("New", [] { return NBFacade::Create<NBFacade>(); })
        .Property("commandMap", &NBFacade::commandMap)
        .Property("mediatorMap", &NBFacade::mediatorMap)
        .Method("Startup", &NBFacade::Startup)
        .Method("Showdown", &NBFacade::Showdown);
    lua.Class<CommandMap>("CommandMap").Property("facade", &CommandMap::facade).Method("Unmap", &CommandMap::Unmap);
    // AddMap has two C++ forms under one script name, and Overload picks each by its parameter
    // types, since the bare address of an overloaded function is ambiguous. The UnMap lambdas do
    // the same job and also drop any result.
    lua.Class<MediatorMap>("MediatorMap")
        .Property("facade", &MediatorMap::facade)
        .Method("AddMap", Lua::Overload<MediatorPtr, DisplayObject&>(&MediatorMap::AddMap))
        .Method("AddMap", Lua::Overload<MediatorPtr, ViewPtr>(&MediatorMap::AddMap))
        .Method("UnMap", [](MediatorMap& self, const DisplayObject& node) { self.UnMap(node); })
        .Method("UnMap", [](MediatorMap& self, const NBView& view) { self.UnMap(view); })
        .Method("UnMapAll", &MediatorMap::UnMapAll);
    // AddSignal binds the free function above, whose first parameter plays the part of self. The
    // trailing false is the default for once, so a script that leaves it out gets a lasting
    // listener.
    lua.Class<Mediator>("Mediator")
        .Constructor<>()
        .Property("view", &Mediator::view)
        .Property("viewComponet", &Mediator::viewComponet)
        .Property("commandMap", &Mediator::commandMap)
        .Method("SetFacade", &Mediator::SetFacade)
        .Method("SetViewComponet", Lua::Overload<DisplayObject&>(&Mediator::SetViewComponet))
        .Method("SetViewComponet", Lua::Overload<ViewPtr>(&Mediator::SetViewComponet))
        .Method("AddSignal", &AddScriptListener, false)
        .Method("OnRegister", &Mediator::OnRegister)
        .Method("OnRemove", &Mediator::OnRemove);
    // A view can be made with the constructor or with New, which calls NBView::Create. The forms
    // of AddMap and SetViewComponet that accept a view take a shared pointer.
    lua.Class<NBView, SignalSet>("NBView")
        .Constructor<std::uint32_t>()
        .Static("New", &NBView::Create)
        .Property("IsLoadDone", &NBView::IsLoadDone)
        .Property("UIPanelID", &NBView::UIPanelID)
        .Property("viewComponet", &NBView::viewComponet)
        .Property("addToStage", &NBView::addToStage)
        .Property("removeToStage", &NBView::removeToStage)
        .Method("Load", &NBView::Load);
}

} // namespace Nimbus
