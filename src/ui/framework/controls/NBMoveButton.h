#pragma once

#include "ui/framework/controls/NBButton.h"

namespace Nimbus {

class Canvas;
class ScrollView;

enum class ClickType { None = 0, Down = 1, Move = 2, Up = 3, ExChang = 4 };

class NBMoveButtonGroup;

/// A button that the player drags out of its place and drops on another of its group, which reports an exchange.
/// One move interaction runs at a time for all move buttons. It has no click sound and no press animation.
class NBMoveButton : public NBButton {
public:
    using OnLongPressParam = Delegate<void(const Value& obj, bool result)>;
    using OnMoveDelegate = Delegate<void(const Value& obj, bool resule)>;
    using OnExchangDelegate = Delegate<void(const Value& obj, const Value& target)>;

    static constexpr float DefaultDistanceToMove = 25;
    static constexpr int DragSortingOrder = 999;

    static void Describe(Fields& fields);

    /// The state of the interaction in progress, the button under the dragged one and the dragged one.
    static ClickType ScreenType;
    static Ref<NBMoveButton> CurrentButton;
    static Ref<NBMoveButton> TargetButton;

    void SetClickFunc(OnClickParam func, Value param);
    void SetMoveFunc(OnMoveDelegate func, Value param);
    void SetExchangFunc(OnExchangDelegate func, Value param);
    void SetLongPressFunc(OnLongPressParam func, Value param);
    void SetLongPressTime(float curTime) { m_longPressTime = curTime; }
    void SetLongPressRepetition(float frameTime, bool isRepetition);
    void SetMoveState(bool value) { enableMove = value; }
    void SetRaycast(bool value);
    void ActiveMoveState();
    void Reset();
    void SetBtnGroup(NBMoveButtonGroup* group) { MoveGroup = group; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    OnClickParam clickFunc;
    Value clickParam;
    OnMoveDelegate moveFunc;
    Value moveParam;
    OnExchangDelegate exchangFunc;
    Value exchangParam;
    OnLongPressParam longPressFunc;
    Value m_longPressParam;
    Ref<LayoutRect> MoveOption;
    float DistanceToMove = DefaultDistanceToMove;
    Vector2 clickPoint{10000, 10000};
    Vector3 FirstPoint{0};
    ClickType type = ClickType::None;
    Ref<NBMoveButtonGroup> MoveGroup;
    Ref<Canvas> topCanvas;
    float winScale = 0;
    bool activeMove = false;
    bool enableMove = true;
    bool m_isStartPress = false;
    double m_curPointDownTime = 0;
    bool m_longPressTrigger = false;
    float m_longPressTime = 1;
    float m_frameTime = 0.5f;
    bool m_repetition = false;

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    /// Whether mouse button 0 or 1 is down; a touch counts as button 0.
    static bool IsHeld();
    void SetState(ClickType state);
    bool TakesHits() const;
    void StepDown();
    void StepMove();
    void Drop();
    void AddTopCanvas();
    void RemoveTopCanvas();
    float WindowScale();
    void HoldScroll(bool hold);
    void Release();

    Ref<Graphic> m_image;
    /// This button froze its group's scroll view and has not let it go yet.
    bool m_holdsScroll = false;
};

/// Binds the move buttons below it to one scroll view, which is frozen while one of them is pressed.
class NBMoveButtonGroup : public Component {
public:
    static void Describe(Fields& fields);

    Vector2 GetLimitPoint(float x, float y) const { return {x, y}; }
    void ProcessControl(bool isCtrl);

    Ref<ScrollView> scroll;

protected:
    void OnStarted() override;
};

} // namespace Nimbus
