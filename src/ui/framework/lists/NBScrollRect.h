#pragma once

#include "platform/widgets/controls/ScrollView.h"

#include <memory>

namespace Nimbus {

class Tween;

/// The framework's scroll view: several fingers do not drag it, lifting one of two restarts the drag cleanly, and
/// two fingers zoom its content.
class NBScrollRect : public ScrollView {
public:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// The touches on the screen, without those lifted in this frame.
    static int TouchCount();

    int touchNum = 0;
    Delegate<void(const PointerEvent&)> onDragEnd;
    float preX = 0;
    float preY = 0;

private:
    void OnFrame() override;
    void Pinch();

    static constexpr float PinchDamping = 0.9f;
    static constexpr float LeastZoom = 1;
    static constexpr float MostZoom = 3;
};

/// Pages by exactly one view at a time, by drags or by steps, animated and never past the content's end.
class PartScrollRect : public NBScrollRect {
public:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// True when a page step started or one is already running, false at that end.
    bool OnLeftClick() { return Step({PageSize().x, 0}, isLeft); }
    bool OnRightClick() { return Step({-PageSize().x, 0}, isRight); }
    bool OnUpClick() { return Step({0, -PageSize().y}, isTop); }
    bool OnDownClick() { return Step({0, PageSize().y}, isBottom); }
    void SetPage(unsigned page, bool move);

    bool isLeft = true;
    bool isRight = true;
    bool isTop = true;
    bool isBottom = true;
    bool isDrag = false;
    Rect curBounds;
    Vector2 curPos{0};
    bool isMove = false;

protected:
    void SetContentMoveOffset(Vector2 offset) { MoveTo(curPos + offset); }
    void SetContentOffset(Vector2 offset);
    void SetContentMoveAnchoredPosition(Vector2 position) { MoveTo(position); }
    void OnStarted() override;
    void OnDestroyed() override;

private:
    /// Its bounds, measured once.
    const Rect& ViewBound();
    Vector2 PageSize() { return ViewBound().Size(); }
    void JudgeState();
    Vector2 PageOffset(Vector2 offset);
    void MoveTo(Vector2 target);
    void Remember();
    bool Step(Vector2 offset, const bool& refused);

    static constexpr float PageShare = 0.3f;
    static constexpr float PageSeconds = 0.5f;

    std::optional<Rect> viewBound;
    Vector2 m_contentStartPosition{0};
    std::shared_ptr<Tween> m_move;
};

} // namespace Nimbus
