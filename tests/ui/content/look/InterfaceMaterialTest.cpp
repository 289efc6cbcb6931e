/*
 * Puts a special material on a plain box and compares pixels inside it with the colour the shader
 * has to give.
 */
#include "platform/render/Material.h"
#include "tests/support/widgets/WidgetTest.h"

namespace Nimbus {
namespace {

const PropertyId Left("_LhorizontalA");
const PropertyId Right("_RhorizontalA");

using InterfaceMaterials = WidgetTest;

TEST_F(InterfaceMaterials, GreyShowsTheLuminanceOfTheColour) {
    Graphic& box = AddBox({20, 20, 100, 100}, Color(0.8f, 0.2f, 0.4f, 1));
    box.material = Material::Create("Nimbus/UI Grey");
    Step();
    // 0.2392 + 0.1174 + 0.0456 = 0.4022, the same for red, green and blue.
    const float luminance = 0.299f * 0.8f + 0.587f * 0.2f + 0.114f * 0.4f;
    EXPECT_THAT(PixelAt(70, 70), LooksLike(Color(luminance, luminance, luminance, 1), 0.01f));
}

// The wipe shows the columns whose texture u lies between the right and the left edge.
TEST_F(InterfaceMaterials, TheWipeShowsOnlyTheBandBetweenItsEdges) {
    Graphic& box = AddBox({20, 20, 100, 100}, Colors::Red);
    box.material = Material::Create("Nimbus/UI Wipe");
    box.material->SetFloat(Left, 0.7f);
    box.material->SetFloat(Right, 0.25f);
    Step();
    // The box starts at x = 20 and is 100 wide, so the edges at u 0.25 and 0.7 fall on x = 45 and
    // 90; each is tested a few pixels to either side.
    const std::pair<int, Color> columns[] = {
        {42, Colors::Black}, {47, Colors::Red}, {70, Colors::Red}, {88, Colors::Red}, {92, Colors::Black}};
    for (const auto& [x, color] : columns) {
        EXPECT_THAT(PixelAt(x, 60), LooksLike(color)) << x;
    }
}

} // namespace
} // namespace Nimbus
