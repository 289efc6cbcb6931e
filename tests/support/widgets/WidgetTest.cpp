/*
 * Drives a widget tree by injected input: each gesture sets the state of the pointer, button or
 * keys and then runs a frame for the widgets to see it. Click and Drag are put together from
 * Press, MoveTo and Release.
 */
#include "tests/support/widgets/WidgetTest.h"

namespace Nimbus {

WidgetTest::WidgetTest(int width, int height) : GraphicsTest(width, height) {
    RegisterWidgetComponents();
    canvas.camera = camera;
    Step();
}

Entity& WidgetTest::AddEntity(Rect area, const Component* parent) {
    Entity& entity = Entity::Create("widget", &(parent ? parent : &canvas)->GetEntity());
    LayoutRect& rect = entity.AddComponent<LayoutRect>();
    // With both anchors on the parent's bottom left corner, the offsets are plain distances from
    // it.
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetOffsets(area.Min(), area.Max());
    return entity;
}

Graphic& WidgetTest::AddBox(Rect area, Color color, const Component* parent) {
    Graphic& box = Add<Graphic>(area, parent);
    box.SetColor(color);
    return box;
}

void WidgetTest::Press(Vector2 point) {
    MoveTo(point);
    Input::InjectButton(0, true);
    Step();
}

void WidgetTest::MoveTo(Vector2 point, int frames) {
    const Vector2 from = Input::PointerPosition();
    for (int frame = 1; frame <= frames; ++frame) {
        // The last step lands on `point`: from 0 to 40 in 4 frames gives 10, 20, 30, 40.
        Input::InjectPointer(Lerp(from, point, static_cast<float>(frame) / static_cast<float>(frames)));
        Step();
    }
}

void WidgetTest::Release() {
    Input::InjectButton(0, false);
    Step();
}

void WidgetTest::Click(Vector2 point) {
    Press(point);
    Release();
}

void WidgetTest::Drag(Vector2 from, Vector2 to) {
    Press(from);
    MoveTo(to, 4);
    Release();
}

void WidgetTest::Stroke(Key key, Key held) {
    for (const bool down : {true, false}) {
        if (held != Key::None) {
            // `held` goes in ahead of `key` but in the same frame, both down and up.
            Input::InjectKey(held, down);
        }
        Input::InjectKey(key, down);
        Step();
    }
}

} // namespace Nimbus
