/*
 * Three independent helpers for controls: one logs the clicks of a button, one passes clicks
 * through an overlay to a button below, and one gives out layout references by index.
 */
#include "ui/framework/controls/ButtonHelpers.h"

#include "platform/core/Fields.h"
#include "ui/framework/controls/NBButton.h"
#include "ui/framework/controls/NBImage.h"
#include "ui/framework/controls/NBText.h"

namespace Nimbus {

namespace {

// Gives null instead of reading outside the array: with three elements, 0 to 2 are read, while -1
// and 3 give null.
template <class T>
T* ElementAt(const std::vector<Ref<T>>& array, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= array.size()) {
        return nullptr;
    }
    return array[static_cast<std::size_t>(index)].Get();
}

} // namespace

void ButtonClick::OnStarted() {
    btn = GetEntity().GetComponent<Button>();
    if (btn) {
        btn->onClick.Add({this, &ButtonClick::LogClick});
    }
}

void ButtonClick::LogClick() {
    EngineLog::Info("{0}", GetEntity().Name());
}

void NBEventPenetration::OnPointerClick(const PointerEvent& event) {
    const Entity* current = event.hit.entity.Get();
    // Hits are tried in the order FindHits returns them. The object that was clicked is left out,
    // and objects without an NBButton do not block the search; if none has one, the click is
    // dropped.
    for (const Hit& hit : Events::FindHits(event.position)) {
        Entity* entity = hit.entity.Get();
        if (!entity || entity == current) {
            continue;
        }
        if (entity->GetComponent<NBButton>()) {
            // The copy keeps the position and the other event data but names the receiving
            // button's own hit, leaving the caller's event unchanged.
            PointerEvent passed = event;
            passed.hit = hit;
            Events::Send(entity, &PointerClickHandler::OnPointerClick, passed);
            return;
        }
    }
}

void NBComponentsGet::Describe(Fields& fields) {
    fields.Add("trans", &NBComponentsGet::trans);
    fields.Add("sprites", &NBComponentsGet::sprites);
    fields.Add("labels", &NBComponentsGet::labels);
    fields.Add("btns", &NBComponentsGet::btns);
    fields.Add("compsGets", &NBComponentsGet::compsGets);
}

Transform* NBComponentsGet::GetTransformByIndex(int index) const {
    return ElementAt(trans, index);
}

NBImage* NBComponentsGet::GetUISpriteByIndex(int index) const {
    return ElementAt(sprites, index);
}

NBText* NBComponentsGet::GetUILabelByIndex(int index) const {
    return ElementAt(labels, index);
}

NBButton* NBComponentsGet::GetUIButtonByIndex(int index) const {
    return ElementAt(btns, index);
}

NBComponentsGet* NBComponentsGet::GetNBComponentsGetByIndex(int index) const {
    return ElementAt(compsGets, index);
}

} // namespace Nimbus
