#pragma once

#include "platform/widgets/Graphic.h"

namespace Nimbus {

/// Spreads the characters of the text beside it: each moves by the spacing times its number in the whole text.
class NBTextSpace : public Component, public MeshModifier {
public:
    static void Describe(Fields& fields);
    void ModifyMesh(Geometry& mesh) override;

    float _textSpacing = 1;
};

/// Colours each character of the text beside it from a top to a bottom colour.
class GradualColor : public Component, public MeshModifier {
public:
    static void Describe(Fields& fields);
    void ModifyMesh(Geometry& mesh) override;
    /// Shows at the text's next rebuild.
    void ChangeColorLua(Color color1, Color color2);

    Color topColor = Colors::White;
    Color bottomColor = Colors::Black;
};

} // namespace Nimbus
