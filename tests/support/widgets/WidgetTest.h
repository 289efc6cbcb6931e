#pragma once

#include "platform/core/Input.h"
#include "platform/core/Transform.h"
#include "platform/widgets/Canvas.h"
#include "tests/support/graphics/GraphicsTest.h"

namespace Nimbus {

/// A black window with a root canvas, on which a unit is a pixel.
class WidgetTest : public GraphicsTest {
protected:
    explicit WidgetTest(int width = 200, int height = 200);

    /// `area` is measured from the bottom left of the parent, by default the canvas.
    template <class T>
    T& Add(Rect area, const Component* parent = nullptr) {
        return AddEntity(area, parent).AddComponent<T>();
    }
    Graphic& AddBox(Rect area, Color color, const Component* parent = nullptr);

    /// These run the frames that they take.
    void Press(Vector2 point);
    void MoveTo(Vector2 point, int frames = 1);
    void Release();
    void Click(Vector2 point);
    void Drag(Vector2 from, Vector2 to);
    void Stroke(Key key, Key held = Key::None);

    Camera& camera = AddFlatCamera();
    Canvas& canvas = Entity::Create("Canvas").AddComponent<Canvas>();

private:
    Entity& AddEntity(Rect area, const Component* parent);
};

} // namespace Nimbus
