#include "ui/framework/controls/TextEffects.h"

#include "platform/core/Fields.h"

namespace Nimbus {

namespace {

/// A character's quad: the top left and right corners come first, then the bottom right and left.
constexpr std::size_t QuadCorners = 4;
constexpr std::size_t TopCorners = 2;

} // namespace

void NBTextSpace::Describe(Fields& fields) {
    fields.Add("_textSpacing", &NBTextSpace::_textSpacing);
}

void NBTextSpace::ModifyMesh(Geometry& mesh) {
    // One quad is one character, which stays where it is.
    if (mesh.Vertices().size() <= QuadCorners) {
        return;
    }
    std::vector<Vertex>& vertices = mesh.EditVertices();
    for (std::size_t i = QuadCorners; i < vertices.size(); ++i) {
        vertices[i].position.x += _textSpacing * static_cast<float>(i / QuadCorners);
    }
}

void GradualColor::Describe(Fields& fields) {
    fields.Add("topColor", &GradualColor::topColor);
    fields.Add("bottomColor", &GradualColor::bottomColor);
}

void GradualColor::ModifyMesh(Geometry& mesh) {
    std::vector<Vertex>& vertices = mesh.EditVertices();
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i].color = i % QuadCorners < TopCorners ? topColor : bottomColor;
    }
}

void GradualColor::ChangeColorLua(Color color1, Color color2) {
    topColor = color1;
    bottomColor = color2;
}

} // namespace Nimbus
