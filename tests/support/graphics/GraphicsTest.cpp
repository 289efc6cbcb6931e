/*
 * Draws scenes into an off-screen window and reads the pixels back. Helpers build simple meshes,
 * materials, a camera and shapes; after a step, a test compares pixels with expected colours
 * within a tolerance. All pixel reads go through Frame(), which captures the screen at most once
 * per frame.
 */
#include "tests/support/graphics/GraphicsTest.h"

#include "base/Files.h"
#include "platform/assets/Mesh.h"
#include "platform/core/Time.h"
#include "platform/host/Window.h"

#include <algorithm>

namespace Nimbus {

namespace {

// Gives the largest gap in one channel, leaving alpha out: (1, 0.5, 0) against (0.9, 0.5, 0.3)
// gives 0.3. A tolerance therefore bounds each channel by itself, not their sum.
float Difference(Color a, Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

MATCHER_P2(IsWithin, expected, tolerance, "looks like " + testing::PrintToString(expected)) {
    return Difference(arg, expected) <= tolerance;
}

// Appends a unit square, moved `distance` along negative z and then turned about the origin. The
// uv corner (0, 1), for example, starts out at (-0.5, 0.5, -distance).
void AddFace(MeshData& data, Quaternion turn, float distance) {
    // Taken before the corners are added, so the indices point at this face: the second face of a
    // cube uses 4, 5, 6 and 6, 7, 4.
    const auto first = static_cast<std::uint32_t>(data.positions.size());
    for (const Vector2& uv : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        data.positions.push_back(turn * Vector3(uv - 0.5f, -distance));
        data.normals.push_back(turn * -Axis::Forward);
        data.uv.push_back(uv);
        data.uv2.push_back(uv);
    }
    // Creates the submesh for the first face and keeps it for later ones, so a cube ends up as a
    // single submesh.
    data.submeshes.resize(1);
    data.submeshes[0].insert(data.submeshes[0].end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

} // namespace

// GoogleTest finds this by its name and prints colours with it when an expectation fails.
void PrintTo(const Color& color, std::ostream* out) {
    *out << Format("({0:F2}, {1:F2}, {2:F2}, {3:F2})", color.r, color.g, color.b, color.a);
}

testing::Matcher<Color> LooksLike(Color expected, float tolerance) {
    return IsWithin(expected, tolerance);
}

std::shared_ptr<Mesh> QuadMesh() {
    MeshData data;
    AddFace(data, Quaternion(), 0);
    return std::make_shared<Mesh>(std::move(data));
}

std::shared_ptr<Mesh> CubeMesh() {
    MeshData data;
    // Four faces go round the y axis in quarter turns and two tilt about x to close the top and
    // bottom. Each lies 0.5 from the centre, so the edges have length 1.
    for (const Vector3& angles : {Vector3(0), {0, 90, 0}, {0, 180, 0}, {0, 270, 0}, {90, 0, 0}, {270, 0, 0}}) {
        AddFace(data, FromEuler(angles), 0.5f);
    }
    return std::make_shared<Mesh>(std::move(data));
}

std::shared_ptr<Material> ColoredMaterial(Color color, std::string_view shader) {
    auto material = Material::Create(shader);
    material->SetColor(color);
    return material;
}

GraphicsTest::GraphicsTest(int width, int height) {
    RegisterRenderComponents();
    Window::Open({.width = width, .height = height, .offScreen = true});
}

Color GraphicsTest::PixelAt(int x, int y) {
    const Texture& frame = Frame();
    EXPECT_TRUE(x >= 0 && y >= 0 && x < frame.Width() && y < frame.Height()) << x << ", " << y << " is off the screen";
    return frame.GetPixel(x, y);
}

int GraphicsTest::CountPixels(Color color, float tolerance) {
    const auto matches = [&](Pixel pixel) { return Difference(pixel.ToColor(), color) <= tolerance; };
    return static_cast<int>(std::ranges::count_if(Frame().Pixels(), matches));
}

void GraphicsTest::SaveScreenshot(std::string_view name) {
    WriteFile(BuildPath("screenshots/" + std::string(name) + ".png"), Frame().ToPng());
}

Camera& GraphicsTest::AddFlatCamera() {
    auto& camera = Entity::Create("camera").AddComponent<Camera>();
    camera.GetTransform().SetPosition({0, 0, -10});
    camera.orthographic = true;
    camera.orthographicSize = 4;
    camera.backgroundColor = Colors::Black;
    return camera;
}

MeshRenderer& GraphicsTest::AddShape(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material, Vector3 position,
                                     Vector3 scale) {
    auto& renderer = Entity::Create("shape").AddComponent<MeshRenderer>();
    renderer.SetSharedMesh(std::move(mesh));
    renderer.SetSharedMaterial(std::move(material));
    renderer.GetTransform().SetPosition(position);
    renderer.GetTransform().SetLocalScale(scale);
    return renderer;
}

const Texture& GraphicsTest::Frame() {
    // Reads within one frame share a capture. A change to the scene shows up only after the frame
    // count has moved on, so step before reading again.
    if (m_capturedAt != Time::FrameCount()) {
        m_capturedAt = Time::FrameCount();
        m_frame = Graphics::CaptureScreen();
    }
    return *m_frame;
}

} // namespace Nimbus
