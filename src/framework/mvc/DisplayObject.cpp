#include "framework/mvc/DisplayObject.h"

#include "base/Format.h"

#include <stdexcept>

namespace Nimbus {

template class Signal<DisplayObject*>;

DisplayObject::DisplayObject() {
    addToStage().AddListener({this, &DisplayObject::OnAddStage});
    removeToStage().AddListener({this, &DisplayObject::OnRemoveStage});
}

void DisplayObject::Destory() {
    if (!IsDestroyed()) {
        GetEntity().DestroyNow();
    }
}

StageSignal& DisplayObject::addToStage() {
    return *getSignal<DisplayObject*>("addToStage");
}

StageSignal& DisplayObject::removeToStage() {
    return *getSignal<DisplayObject*>("removeToStage");
}

Signal<>& DisplayObject::PlainSignal(std::string_view signalName) {
    Signal<>* signal = getSignal(signalName);
    if (!signal) {
        throw std::logic_error(Format("signal '{0}' of node '{1}' was given arguments", signalName, name));
    }
    return *signal;
}

} // namespace Nimbus
