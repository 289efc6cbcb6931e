/*
 * Ties a widget to its `LayoutRect` and reports its coming and going to the `WidgetSystem`.
 */
#include "platform/widgets/Widget.h"

#include "platform/core/Fields.h"
#include "platform/widgets/WidgetSystem.h"

namespace Nimbus {

LayoutRect& Widget::GetRect() const {
    // Looked up once and then kept; a reference that has become empty is looked up again.
    if (!m_rect) {
        m_rect = LayoutRect::Of(*this);
    }
    return *m_rect;
}

void Widget::OnEnabled() {
    GetRect();
    WidgetSystem::TreeChanged();
}

void Widget::OnDisabled() {
    WidgetSystem::TreeChanged();
}

void WidgetGroup::Describe(Fields& fields) {
    fields.Add("alpha", &WidgetGroup::alpha);
    fields.Add("takesHits", &WidgetGroup::takesHits);
    fields.Add("interactable", &WidgetGroup::interactable);
}

} // namespace Nimbus
