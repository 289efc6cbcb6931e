/*
 * Runs the press, long press, drag and exchange of move buttons as a small state machine.
 * OnPointerDown takes a button from None to Down; OnFrame then steps it to Move once the pointer
 * has travelled far enough, and a release turns Down into Up or Move into ExChang, which the next
 * frame step finishes as a click or a drop. The static members share the interaction between
 * buttons, so a press starts one only while ScreenType is None. Pointer enter and exit keep
 * CurrentButton up to date as the drop target, and the group's scroll view stays frozen until the
 * press ends.
 */
#include "ui/framework/controls/NBMoveButton.h"

#include "platform/core/Device.h"
#include "platform/core/Fields.h"
#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/controls/ScrollView.h"

namespace Nimbus {

ClickType NBMoveButton::ScreenType = ClickType::None;
Ref<NBMoveButton> NBMoveButton::CurrentButton;
Ref<NBMoveButton> NBMoveButton::TargetButton;

void NBMoveButton::Describe(Fields& fields) {
    NBButton::Describe(fields);
    fields.Add("MoveOption", &NBMoveButton::MoveOption);
    fields.Add("DistanceToMove", &NBMoveButton::DistanceToMove);
    fields.Add("MoveGroup", &NBMoveButton::MoveGroup);
}

void NBMoveButton::OnCreated() {
    if (!MoveOption) {
        MoveOption = GetRect();
    }
    // The home position, to which Drop, Reset and Release return the rectangle. It is read once
    // here, so a button that is laid out elsewhere later needs FirstPoint set anew.
    FirstPoint = MoveOption->GetTransform().LocalPosition();
    m_image = target ? target : Ref<Graphic>(GetEntity().GetComponent<Graphic>());
    if (!target) {
        target = m_image;
    }
}

void NBMoveButton::SetClickFunc(OnClickParam func, Value param) {
    clickFunc = std::move(func);
    clickParam = std::move(param);
}

void NBMoveButton::SetMoveFunc(OnMoveDelegate func, Value param) {
    moveFunc = std::move(func);
    moveParam = std::move(param);
}

void NBMoveButton::SetExchangFunc(OnExchangDelegate func, Value param) {
    exchangFunc = std::move(func);
    exchangParam = std::move(param);
}

void NBMoveButton::SetLongPressFunc(OnLongPressParam func, Value param) {
    longPressFunc = std::move(func);
    m_longPressParam = std::move(param);
}

void NBMoveButton::SetLongPressRepetition(float frameTime, bool isRepetition) {
    m_frameTime = frameTime;
    m_repetition = isRepetition;
}

void NBMoveButton::SetRaycast(bool value) {
    if (m_image) {
        m_image->takesHits = value;
    }
}

bool NBMoveButton::TakesHits() const {
    return m_image && m_image->takesHits;
}

// Writes the button's own state and the shared one together; OnPointerEnter compares the two to
// tell a bystander from the button in use.
void NBMoveButton::SetState(ClickType state) {
    type = state;
    ScreenType = state;
}

void NBMoveButton::HoldScroll(bool hold) {
    m_holdsScroll = hold;
    if (MoveGroup) {
        MoveGroup->ProcessControl(!hold);
    }
}

// Press time and position are noted even when no interaction starts, but with type still None the
// frame steps fire neither a click nor a long press.
void NBMoveButton::OnPointerDown(const PointerEvent& event) {
    m_longPressTrigger = false;
    m_isStartPress = true;
    m_curPointDownTime = Time::Now();
    if (enableMove && TakesHits() && type == ClickType::None && ScreenType == ClickType::None) {
        SetState(ClickType::Down);
        HoldScroll(true);
    }
    clickPoint = event.position;
}

void NBMoveButton::OnFrame() {
    switch (type) {
    case ClickType::Down:
        StepDown();
        break;
    case ClickType::Move:
        StepMove();
        break;
    case ClickType::Up:
        // A repeating long press leaves m_longPressTrigger set, so the release that ends it does
        // not count as a click as well.
        if (!m_longPressTrigger && clickFunc) {
            clickFunc(clickParam);
        }
        SetState(ClickType::None);
        HoldScroll(false);
        break;
    case ClickType::ExChang:
        Drop();
        break;
    case ClickType::None:
        // A long press may have ended the interaction while the scroll view took the drag, so no release comes.
        if (m_holdsScroll && !IsHeld()) {
            HoldScroll(false);
        }
        break;
    }
}

bool NBMoveButton::IsHeld() {
    return Input::IsButtonHeld(0) || Input::IsButtonHeld(1);
}

void NBMoveButton::StepDown() {
    if (glm::distance(Input::PointerPosition(), clickPoint) >= DistanceToMove) {
        // The dragged button must stop taking hits, or it would cover the button beneath it and
        // that one would get no enter event. clickPoint stays at the press position, so the first
        // StepMove also makes up the distance travelled so far.
        SetRaycast(false);
        TargetButton = this;
        SetState(ClickType::Move);
        if (moveFunc) {
            moveFunc(moveParam, true);
        }
        AddTopCanvas();
    } else if (!IsHeld()) {
        // Covers a release that brought no pointer event. The state becomes Up here and the click
        // follows in the next frame.
        OnPointerUp(PointerEvent{});
        return;
    }
    const bool mayFire = !m_longPressTrigger || m_repetition;
    if (!m_isStartPress || !longPressFunc || !mayFire || Time::Now() <= m_curPointDownTime + m_longPressTime) {
        return;
    }
    // Moves the reference time on by one interval. With a press at 10 s, a long press time of 1
    // and an interval of 0.5, the calls come in the first frames after 11, 11.5 and 12 s if
    // repetition is on.
    m_curPointDownTime += m_frameTime;
    m_longPressTrigger = true;
    longPressFunc(m_longPressParam, true);
    if (!m_repetition) {
        // The scroll view stays frozen until this press ends, since a script may start dragging meanwhile.
        Reset();
    }
}

void NBMoveButton::StepMove() {
    const Vector2 pointer = Input::PointerPosition();
    const Vector3 local = MoveOption->GetTransform().LocalPosition();
    // Only the movement since the last frame is added, scaled from screen pixels to canvas units:
    // at a scale of 0.5, 10 pixels move the button by 5. Taking the new clickPoint afterwards
    // keeps a movement from being counted twice.
    Vector2 moved = Vector2(local) + (pointer - clickPoint) * WindowScale();
    clickPoint = pointer;
    if (MoveGroup) {
        moved = MoveGroup->GetLimitPoint(moved.x, moved.y);
    }
    MoveOption->GetTransform().SetLocalPosition({moved, 0});
    if (activeMove && (Input::ButtonWentUp(0) || Input::ButtonWentUp(1))) {
        activeMove = false;
        OnPointerUp(PointerEvent{});
    } else if (!IsHeld()) {
        OnPointerUp(PointerEvent{});
    }
}

void NBMoveButton::OnPointerUp(const PointerEvent& event) {
    // The pointer hands the press on when a drag begins; the press itself lasts until the button is let go, which
    // the frame steps see. A drag that a script started in a long press must not end there either.
    if (event.dragging && IsHeld()) {
        return;
    }
    m_isStartPress = false;
    // Up and ExChang are left as they are, so a second release before the next frame step changes
    // nothing.
    const auto advance = [](ClickType& state) {
        if (state == ClickType::Move) {
            state = ClickType::ExChang;
        } else if (state == ClickType::Down) {
            state = ClickType::Up;
        }
    };
    advance(ScreenType);
    advance(type);
    if (type == ClickType::None && m_holdsScroll) {
        // A long press ended the interaction early; the press itself ends only now.
        HoldScroll(false);
    }
}

void NBMoveButton::OnPointerEnter(const PointerEvent&) {
    const bool watched = type != ScreenType || ScreenType == ClickType::Move;
    // The dragged button takes no hits and so cannot become its own target. Buttons without a
    // group match one another, since both refs are null.
    if (watched && TakesHits() && TargetButton && TargetButton->MoveGroup == MoveGroup) {
        CurrentButton = this;
    }
}

void NBMoveButton::OnPointerExit(const PointerEvent&) {
    // A long press needs the pointer to stay on the button, so leaving it cancels the wait until
    // the next press.
    m_isStartPress = false;
    // Once the release has moved ScreenType on to ExChang, an exit no longer clears the target,
    // which Drop still needs.
    if (CurrentButton.Get() == this && ScreenType == ClickType::Move) {
        CurrentButton = nullptr;
    }
}

// Puts the button back home before reporting, so the exchange callback finds it in its old place.
// Without a target the callback gets an empty Value, and Reset then also tells moveFunc that the
// move is over; a drop on a target does not call moveFunc.
void NBMoveButton::Drop() {
    MoveOption->GetTransform().SetLocalPosition(FirstPoint);
    if (CurrentButton) {
        if (exchangFunc) {
            exchangFunc(exchangParam, CurrentButton->exchangParam);
        }
    } else {
        if (exchangFunc) {
            exchangFunc(exchangParam, Value());
        }
        Reset();
    }
    CurrentButton = nullptr;
    SetState(ClickType::None);
    SetRaycast(true);
    RemoveTopCanvas();
    HoldScroll(false);
}

// Ends the interaction without a click or an exchange. It does not release the scroll view:
// OnPointerUp or the None step of OnFrame does that when the press ends.
void NBMoveButton::Reset() {
    RemoveTopCanvas();
    SetRaycast(true);
    if (moveFunc) {
        moveFunc(moveParam, false);
    }
    if (MoveOption) {
        MoveOption->GetTransform().SetLocalPosition(FirstPoint);
    }
    SetState(ClickType::None);
    CurrentButton = nullptr;
    TargetButton = nullptr;
    m_longPressTrigger = false;
}

// Starts a drag from a script without the distance check. Measuring from the present pointer
// position keeps the button from jumping.
void NBMoveButton::ActiveMoveState() {
    activeMove = true;
    clickPoint = Input::PointerPosition();
    SetRaycast(false);
    TargetButton = this;
    SetState(ClickType::Move);
    if (moveFunc) {
        moveFunc(moveParam, true);
    }
}

void NBMoveButton::AddTopCanvas() {
    // A canvas that the entity already has is left alone and topCanvas stays empty, so
    // RemoveTopCanvas destroys only one that was added here.
    if (GetEntity().GetComponent<Canvas>()) {
        return;
    }
    topCanvas = GetEntity().AddComponent<Canvas>();
    topCanvas->SetOverridesSorting(true);
    topCanvas->sortingOrder = DragSortingOrder;
}

void NBMoveButton::RemoveTopCanvas() {
    if (topCanvas) {
        topCanvas->DestroyNow();
    }
    topCanvas = nullptr;
}

float NBMoveButton::WindowScale() {
    // Zero means not worked out yet. A root 1000 units wide on a screen of 2000 pixels gives 0.5;
    // the fallback of 1 is not stored, so a later call tries again.
    if (winScale != 0) {
        return winScale;
    }
    const Canvas* canvas = GetEntity().GetComponentInParent<Canvas>();
    const LayoutRect* root = canvas ? canvas->Root().GetEntity().GetComponent<LayoutRect>() : nullptr;
    const int screenWidth = Device::Screen().width;
    if (!root || screenWidth <= 0) {
        return 1;
    }
    winScale = root->LocalRect().width / static_cast<float>(screenWidth);
    return winScale;
}

void NBMoveButton::Release() {
    // An idle button must return here, or disabling it would wipe the shared state of a drag that
    // another button is running.
    if (type == ClickType::None && !m_holdsScroll) {
        return;
    }
    // Read before type is cleared. A button that merely still holds the scroll view no longer owns
    // the static members and must not touch them.
    const bool owned = type != ClickType::None;
    RemoveTopCanvas();
    SetRaycast(true);
    if (MoveOption) {
        MoveOption->GetTransform().SetLocalPosition(FirstPoint);
    }
    type = ClickType::None;
    if (owned) {
        ScreenType = ClickType::None;
        CurrentButton = nullptr;
        TargetButton = nullptr;
    }
    m_isStartPress = false;
    activeMove = false;
    if (MoveGroup) {
        MoveGroup->ProcessControl(true);
    }
    m_holdsScroll = false;
}

void NBMoveButton::OnDisabled() {
    Release();
    NBButton::OnDisabled();
}

void NBMoveButton::OnDestroyed() {
    Release();
}

void NBMoveButtonGroup::Describe(Fields& fields) {
    fields.Add("scroll", &NBMoveButtonGroup::scroll);
}

void NBMoveButtonGroup::OnStarted() {
    // Inactive buttons are included, so one that is shown later is bound already. A button added
    // below the group afterwards needs its own SetBtnGroup call.
    for (NBMoveButton* button : GetEntity().GetComponentsInChildren<NBMoveButton>(Inactive::Include)) {
        button->SetBtnGroup(this);
    }
}

void NBMoveButtonGroup::ProcessControl(bool isCtrl) {
    if (scroll) {
        scroll->SetEnabled(isCtrl);
    }
}

} // namespace Nimbus
