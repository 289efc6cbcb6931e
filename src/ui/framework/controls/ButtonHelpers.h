#pragma once

#include "platform/core/EngineLog.h"
#include "platform/widgets/Events.h"
#include "platform/widgets/Widget.h"

namespace Nimbus {

class Button;
class Image;
class NBButton;
class NBImage;
class NBText;

/// Writes the name of its object to the engine's log at each click of the button beside it.
class ButtonClick : public Component {
public:
    /// Hands an event on to the nearest handler above `current`, naming both in the log.
    template <class Handler>
    static void PassEvent(const PointerEvent& data, void (Handler::*function)(const PointerEvent&), Entity& current) {
        Entity* handler = Events::FindHandler<Handler>(current.Parent());
        if (!handler) {
            return;
        }
        EngineLog::Info("{0}  {1}", current.Name(), handler->Name());
        Events::Send(handler, function, data);
    }

    Ref<Button> btn;

protected:
    void OnStarted() override;

private:
    void LogClick();
};

/// An overlay that stops the pointer but hands its clicks to the first button underneath it.
class NBEventPenetration : public Widget,
                           public PointerDownHandler,
                           public PointerUpHandler,
                           public PointerClickHandler,
                           public BeginDragHandler,
                           public DragHandler,
                           public EndDragHandler,
                           public ScrollHandler {
public:
    void OnPointerDown(const PointerEvent&) override {}
    void OnPointerUp(const PointerEvent&) override {}
    void OnBeginDrag(const PointerEvent&) override {}
    void OnDrag(const PointerEvent&) override {}
    void OnEndDrag(const PointerEvent&) override {}
    void OnScroll(const PointerEvent&) override {}
    void OnPointerClick(const PointerEvent& event) override;
};

/// References set in a layout, which the scripts read by index.
class NBComponentsGet : public Component {
public:
    static void Describe(Fields& fields);

    Transform* GetTransformByIndex(int index) const;
    NBImage* GetUISpriteByIndex(int index) const;
    NBText* GetUILabelByIndex(int index) const;
    NBButton* GetUIButtonByIndex(int index) const;
    NBComponentsGet* GetNBComponentsGetByIndex(int index) const;

    std::vector<Ref<Transform>> trans;
    std::vector<Ref<NBImage>> sprites;
    std::vector<Ref<NBText>> labels;
    std::vector<Ref<NBButton>> btns;
    std::vector<Ref<NBComponentsGet>> compsGets;
};

} // namespace Nimbus
