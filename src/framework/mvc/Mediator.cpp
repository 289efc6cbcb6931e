/*
 * Relays stage signals from a display object through its view to a mediator. NBView listens to the
 * node and dispatches the same event on its own signals, which call the mediator's OnRegister and
 * OnRemove. Owning listeners lead from node to view to mediator, while the mediator refers back to
 * the view weakly, so no cycle forms.
 */
#include "framework/mvc/Mediator.h"

#include "framework/mvc/NBFacade.h"

namespace Nimbus {

std::shared_ptr<NBView> NBView::Create(DisplayObject& node) {
    auto view = std::make_shared<NBView>(node.UIPanelID());
    view->Attach(node);
    return view;
}

DisplayObject* NBView::viewComponet() {
    if (!_isLoadDone) {
        Load();
    }
    return _viewComponet.Get();
}

void NBView::Attach(DisplayObject& node) {
    _viewComponet = node;
    node.addToStage().AddListener(StageSignal::Listener::Owning(SharedFrom(this), &NBView::OnAddToStage));
    node.removeToStage().AddListener(StageSignal::Listener::Owning(SharedFrom(this), &NBView::OnRemoveToStage));
    _isLoadDone = true;
}

void Mediator::SetFacade(NBFacade* facade) {
    m_facade = facade;
    // The life token tells commandMap whether the raw pointer still points to a live facade.
    m_facadeLife = facade ? facade->GetLife() : nullptr;
}

void Mediator::SetViewComponet(const std::shared_ptr<NBView>& view) {
    if (!view) {
        throw std::invalid_argument("no view for the mediator");
    }
    const auto added = StageSignal::Listener::Owning(SharedFrom(this), &Mediator::OnViewAdded);
    const auto removed = StageSignal::Listener::Owning(SharedFrom(this), &Mediator::OnViewRemoved);
    // Listeners equal to the old ones remove them. Setting the same view twice takes the pair off
    // and adds it back, so OnRegister still runs once per entry.
    if (const auto previous = m_View.lock()) {
        previous->addToStage().RemoveListener(added);
        previous->removeToStage().RemoveListener(removed);
    }
    m_View = view;
    view->addToStage().AddListener(added);
    view->removeToStage().AddListener(removed);
}

DisplayObject* Mediator::viewComponet() const {
    const auto current = view();
    return current ? current->viewComponet() : nullptr;
}

MediatorMap& Mediator::commandMap() const {
    if (!m_facade || !*m_facadeLife) {
        throw std::logic_error("the mediator has no facade");
    }
    return m_facade->mediatorMap();
}

} // namespace Nimbus
