/*
 * Queues input and replays it at the start of a frame into one shared state, which the queries
 * read. The `Inject` functions only append closures to `events`. `BeginFrame` first drops the last
 * frame's edges and deltas, then runs the closures in order until one returns false. That one
 * stays at the front and holds back all behind it until the next frame, so the order of input is
 * kept.
 */
#include "platform/core/Input.h"

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <optional>

namespace Nimbus::Input {

namespace {

constexpr float AxisUnitsPerStep = 0.1f;

struct Switch {
    bool held = false;
    bool wentDown = false;
    bool wentUp = false;

    bool Changed() const { return wentDown || wentUp; }

    /// Refuses a second change in one frame.
    bool Set(bool down) {
        // No change is no edge, but it is accepted, so a repeated press from a held key does not
        // stall the queue.
        if (down == held) {
            return true;
        }
        // With press, release and press queued at once, each takes a frame of its own: the edge of
        // one must be settled before the next is accepted.
        if (Changed()) {
            return false;
        }
        held = down;
        (down ? wentDown : wentUp) = true;
        return true;
    }
};

struct State {
    std::array<Switch, static_cast<std::size_t>(Key::Count)> keys;
    std::array<Switch, ButtonCount> buttons;
    std::vector<Key> strokes;
    std::string typed;
    std::string composition;
    Vector2 pointer;
    Vector2 pointerDelta;
    Vector2 scroll;
    std::vector<Touch> touches;
    // The finger that drives the pointer and button 0. Once it lifts this is empty, and fingers
    // still down do not take over.
    std::optional<int> pointerTouch;
    bool cursorVisible = true;
    /// Each returns false if it has to wait for the next frame.
    std::deque<std::function<bool()>> events;
};

State g_state;

template <class Switches>
Switch Read(const Switches& switches, auto index) {
    // A negative index turns into a huge unsigned one, so it also falls outside and reads as a
    // switch at rest.
    return static_cast<std::size_t>(index) < switches.size() ? switches[static_cast<std::size_t>(index)] : Switch();
}

void InjectPlain(std::function<void()> change) {
    g_state.events.emplace_back([change = std::move(change)] {
        change();
        return true;
    });
}

/// A press or release must be seen where it happened, so the pointer rests for the remainder of that frame.
bool MovePointer(Vector2 position) {
    if (position != g_state.pointer && std::ranges::any_of(g_state.buttons, &Switch::Changed)) {
        return false;
    }
    // Summed, since several moves can land in one frame: from x 10 to 14 to 20 gives a delta of
    // 10.
    g_state.pointerDelta += position - g_state.pointer;
    g_state.pointer = position;
    return true;
}

bool HasLifted(const Touch& touch) {
    return touch.phase == TouchPhase::Ended;
}

bool BeginTouch(int id, Vector2 position) {
    if (g_state.touches.empty()) {
        // The pointer jumps to a new finger, which is no movement.
        g_state.pointerTouch = id;
        g_state.pointer = position;
        g_state.buttons[0].Set(true);
    } else if (std::ranges::all_of(g_state.touches, HasLifted)) {
        // This finger is the next pointer, once the last one's release has been seen.
        return false;
    }
    g_state.touches.push_back({id, TouchPhase::Began, position});
    return true;
}

bool ApplyTouch(int id, Vector2 position, bool down) {
    const auto touch = std::ranges::find(g_state.touches, id, &Touch::id);
    if (touch == g_state.touches.end()) {
        // The lift of a finger that is not listed is swallowed; refusing it would block the queue
        // for good.
        return !down || BeginTouch(id, position);
    }
    // `Began` has to stay visible for a whole frame, so a move or lift right after it waits. An
    // `Ended` entry must leave the list before its id can begin again.
    if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) {
        return false;
    }
    touch->delta += position - touch->position;
    touch->position = position;
    touch->phase = down ? TouchPhase::Moved : TouchPhase::Ended;
    if (id == g_state.pointerTouch) {
        // The move goes before the button: once `Set` has recorded the release, `MovePointer`
        // would refuse a new position.
        MovePointer(position);
        g_state.buttons[0].Set(down);
        if (!down) {
            g_state.pointerTouch.reset();
        }
    }
    return true;
}

float KeyAxis(Key less, char lessLetter, Key more, char moreLetter) {
    // Opposite keys cancel to 0, and an arrow held together with its letter still counts once.
    return static_cast<float>((IsHeld(more) || IsHeld(Key(moreLetter))) - (IsHeld(less) || IsHeld(Key(lessLetter))));
}

} // namespace

bool IsHeld(Key key) {
    return Read(g_state.keys, key).held;
}

bool WentDown(Key key) {
    return Read(g_state.keys, key).wentDown;
}

bool WentUp(Key key) {
    return Read(g_state.keys, key).wentUp;
}

const std::vector<Key>& KeyStrokes() {
    return g_state.strokes;
}

const std::string& TypedText() {
    return g_state.typed;
}

const std::string& Composition() {
    return g_state.composition;
}

bool IsButtonHeld(int button) {
    return Read(g_state.buttons, button).held;
}

bool ButtonWentDown(int button) {
    return Read(g_state.buttons, button).wentDown;
}

bool ButtonWentUp(int button) {
    return Read(g_state.buttons, button).wentUp;
}

Vector2 PointerPosition() {
    return g_state.pointer;
}

Vector2 PointerDelta() {
    return g_state.pointerDelta;
}

Vector2 ScrollDelta() {
    return g_state.scroll;
}

float AxisValue(std::string_view name) {
    if (name == "Mouse X" || name == "Mouse Y") {
        // The comparison serves as the index, 0 for x and 1 for y. A move of 25 pixels reads 2.5.
        return g_state.pointerDelta[name == "Mouse Y"] * AxisUnitsPerStep;
    }
    if (name == "Mouse ScrollWheel") {
        return g_state.scroll.y * AxisUnitsPerStep;
    }
    if (name == "Horizontal") {
        return KeyAxis(Key::Left, 'a', Key::Right, 'd');
    }
    return name == "Vertical" ? KeyAxis(Key::Down, 's', Key::Up, 'w') : 0;
}

bool IsCursorVisible() {
    return g_state.cursorVisible;
}

void SetCursorVisible(bool visible) {
    g_state.cursorVisible = visible;
}

const std::vector<Touch>& Touches() {
    return g_state.touches;
}

void InjectKey(Key key, bool down) {
    // Dropped here because the queued closure indexes `keys` without a further check.
    if (key <= Key::None || key >= Key::Count) {
        return;
    }
    g_state.events.emplace_back([key, down] {
        const bool taken = g_state.keys[static_cast<std::size_t>(key)].Set(down);
        // A repeat while the key is held adds a stroke without a new `wentDown`. A refused press
        // adds none until it is retried and taken, so it is not counted twice.
        if (taken && down) {
            g_state.strokes.push_back(key);
        }
        return taken;
    });
}

void InjectText(std::string text) {
    InjectPlain([text = std::move(text)] {
        g_state.typed += text;
        // Finished text replaces what was being composed. `BeginFrame` does not clear the
        // composition, which therefore lasts across frames until this or another
        // `InjectComposition`.
        g_state.composition.clear();
    });
}

void InjectComposition(std::string text) {
    InjectPlain([text = std::move(text)] { g_state.composition = text; });
}

void InjectButton(int button, bool down) {
    if (button >= 0 && button < ButtonCount) {
        g_state.events.emplace_back([button, down] { return g_state.buttons[button].Set(down); });
    }
}

void InjectPointer(Vector2 position) {
    g_state.events.emplace_back([position] { return MovePointer(position); });
}

void InjectScroll(Vector2 notches) {
    InjectPlain([notches] { g_state.scroll += notches; });
}

void InjectTouch(int id, Vector2 position, bool down) {
    g_state.events.emplace_back([=] { return ApplyTouch(id, position, down); });
}

void Reset() {
    // Queued events go as well, so nothing injected before a reset shows after it.
    g_state = {};
}

void BeginFrame() {
    // Only `held` is carried over; both edges fall back to false.
    const auto settle = [](Switch& state) { state = {state.held}; };
    std::ranges::for_each(g_state.keys, settle);
    std::ranges::for_each(g_state.buttons, settle);
    g_state.strokes.clear();
    g_state.typed.clear();
    g_state.pointerDelta = {};
    g_state.scroll = {};
    // Lifted touches have been listed for their frame. They go before the events run, so that a
    // waiting finger can become the pointer.
    std::erase_if(g_state.touches, HasLifted);
    for (Touch& touch : g_state.touches) {
        touch = {touch.id, TouchPhase::Stationary, touch.position};
    }
    // A refused event is run again next frame, so an event must leave the state untouched when it
    // returns false.
    while (!g_state.events.empty() && g_state.events.front()()) {
        g_state.events.pop_front();
    }
}

} // namespace Nimbus::Input
