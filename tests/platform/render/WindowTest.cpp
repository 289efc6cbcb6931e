/*
 * Feeds made-up SDL events to the window and checks what input, screen and engine make of them.
 * Send queues an event and runs one frame, so the state read afterwards is that of the frame which
 * handled it. Two further tests check how points map into a letterboxed screen and how the loop
 * keeps to a target rate.
 */
#include "platform/host/Window.h"

#include "platform/core/Device.h"
#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "platform/host/WindowEvents.h"
#include "tests/support/graphics/GraphicsTest.h"

#include <SDL_events.h>

#include <chrono>

namespace Nimbus {
namespace {

class WindowTest : public GraphicsTest {
protected:
    void Send(SDL_Event event) {
        ASSERT_EQ(SDL_PeepEvents(&event, 1, SDL_ADDEVENT, 0, 0), 1);
        window.RunFrame(FrameSeconds);
    }

    // Members are initialised after the base class, so the window is looked up once the
    // GraphicsTest constructor has run.
    Window& window = *Window::Current();
};

class QuitAfterTenFrames final : public Component {
    void OnFrame() override {
        if (++m_frames == 10) {
            Engine::Current().Quit(7);
        }
    }

    int m_frames = 0;
};

TEST_F(WindowTest, HandsOnKeysTextMouseAndTouch) {
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_w}}});
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_RSHIFT}}});
    // The key w went down a frame earlier and is merely held by now, whereas Shift went down in
    // the frame just run. The right Shift key counts as plain Shift.
    EXPECT_TRUE(Input::IsHeld(Key('w')));
    EXPECT_TRUE(Input::WentDown(Key::Shift));

    Send({.edit = {.type = SDL_TEXTEDITING, .text = "ni"}});
    EXPECT_EQ(Input::Composition(), "ni");
    Send({.text = {.type = SDL_TEXTINPUT, .text = "你"}});
    EXPECT_EQ(Input::TypedText(), "你");
    // Typed text ends the composition that led to it.
    EXPECT_EQ(Input::Composition(), "");

    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .x = 10, .y = 0}});
    EXPECT_TRUE(Input::ButtonWentDown(1));
    // Events count y from the top and the screen from the bottom, and a pointer stands for the
    // middle of its pixel: 64 - 0 - 0.5 = 63.5.
    EXPECT_EQ(Input::PointerPosition(), Vector2(10.5f, 63.5f));

    Send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 4, .x = 0.25f, .y = 0.75f}});
    ASSERT_EQ(Input::Touches().size(), 1u);
    // Touches arrive as fractions of the window: 0.25 * 64 = 16 across and (1 - 0.75) * 64 = 16
    // up.
    EXPECT_EQ(Input::Touches()[0].position, Vector2(16, 16));

    Send({.quit = {.type = SDL_QUIT}});
    EXPECT_EQ(Engine::Current().ExitCode(), 0);
}

TEST_F(WindowTest, TheScreenFollowsTheWindowUnlessItIsFull) {
    AddFlatCamera().backgroundColor = Colors::Green;
    const SDL_Event resized{
        .window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESIZED, .data1 = 40, .data2 = 20}};
    Send(resized);
    EXPECT_EQ(CountPixels(Colors::Green), 40 * 20);

    window.SetResolution(100, 50, true);
    // In full screen the same event must leave the chosen 100 by 50 in place, so the far corner
    // (99, 49) is still drawn.
    Send(resized);
    const auto picture = Texture::FromPng(Graphics::CaptureScreen()->ToPng());
    EXPECT_EQ(picture->Width(), 100);
    EXPECT_EQ(picture->GetPixel(99, 49), Colors::Green);
}

TEST(ScreenPlacementTest, PointsMapIntoALetterboxedScreen) {
    // The scale is the smaller of 400 / 100 and 400 / 50, so 4. The picture is 400 by 200, with
    // bars of 100 above and below.
    const ScreenPlacement placement{{400, 400}, {100, 50}};
    EXPECT_EQ(placement.Area(), (Rect{0, 100, 400, 200}));
    EXPECT_EQ(placement.ToScreen({400, 100}), Vector2(100, 50));
    EXPECT_EQ(placement.ToScreen({0, 300}), Vector2(0, 0));
}

TEST_F(WindowTest, TheLoopRunsNoFasterThanTheTargetRate) {
    Entity::Create("quitter").AddComponent<QuitAfterTenFrames>();
    Time::SetTargetFrameRate(100);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(window.RunLoop(), 7);
    // Ten frames of 10 milliseconds each. There is no upper bound, since a busy machine may take
    // longer.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
}

} // namespace
} // namespace Nimbus
