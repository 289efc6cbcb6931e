#include "sandbox/tour/DialogueStages.h"

#include "app/GameInstance.h"
#include "engine/objects/NBAvatar.h"
#include "engine/scene/MoveActions.h"
#include "engine/scene/SceneCharacter.h"
#include "platform/core/Time.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LayoutRect.h"
#include "platform/widgets/text/Text.h"
#include "sandbox/tour/input/TourInput.h"
#include "story/plot/DialogView.h"
#include "story/plot/PlotManage.h"
#include "ui/content/containers/NBUIAvatarContainer.h"
#include "ui/content/messages/MessageManager.h"

namespace Nimbus::Tour {

namespace {

constexpr int Seconds = 30;
/// Where the town's story sends the trainer once its dialogue has ended, and what its Lua callback shows.
constexpr Vector3 StoryTarget{1.5f, 0, -5};
constexpr float AtTheTarget = 0.5F;
constexpr std::string_view CallbackWords = "训练师走开了";

DialogView* Dialogue() {
    Entity* window = FindActive("Dialog");
    return window ? window->GetComponent<DialogView>() : nullptr;
}

bool PartTyped(const DialogView& view) {
    const PlotQueue& queue = DialogModel::Instance().PlotList();
    const auto* line = queue.empty() ? nullptr : dynamic_cast<const PlotDialog*>(queue.front().get());
    const std::size_t typed = view.writerLabel->GetText().size();
    return line && typed > 0 && typed < line->Content().size();
}

/// The avatar of that side is shown, and its body has loaded.
bool StandsAt(const Ref<NBUIAvatarContainer>& side) {
    if (!side) {
        return false;
    }
    const std::shared_ptr<NBAvatar>& avatar = side ? side->TAvatar() : nullptr;
    return side->GetEntity().IsActive() && avatar && avatar->IsDone() && avatar->GetPartByType(NBAvatarPartType::CLOTH);
}

/// Reads on as a player does: touches a line once it is fully typed, and only once, since a touch that lands after
/// the next line has begun would pass that line by.
class Reader {
public:
    void ReadOn(const DialogView& view) {
        const std::string& line = view.writerLabel->GetText();
        if (view.m_isWriteFinished && line != m_touched) {
            m_touched = line;
            ClickWidget(view.writerLabel->GetEntity());
        }
    }

private:
    std::string m_touched;
};

/// Touches until the line of that speaker is on; true once it is part-typed.
bool Reaches(const std::string& speaker, Reader& reader) {
    DialogView* view = Dialogue();
    if (!view) {
        return false;
    }
    if (view->nameLabel->GetText() != speaker) {
        reader.ReadOn(*view);
        return false;
    }
    return PartTyped(*view);
}

bool SecondSpeaker(Reader& reader) {
    DialogView* view = Dialogue();
    return Reaches("守卫 Guard", reader) && StandsAt(view->rightPoint) &&
           !view->leftPoint->GetEntity().IsActiveSelf() &&
           view->direction->GetEntity().GetTransform().LocalScale().x < 0;
}

/// Two of the four choices, with their labels, and the others hidden.
bool ChoiceShown(Reader& reader) {
    DialogView* view = Dialogue();
    if (!view || !view->optionTran->IsActiveSelf()) {
        if (view) {
            reader.ReadOn(*view);
        }
        return false;
    }
    std::vector<std::string> shown;
    for (const DialogView::DialogOption& option : view->optionList) {
        if (option.image->GetEntity().IsActiveSelf()) {
            shown.push_back(option.text->GetText());
        }
    }
    return shown == std::vector<std::string>{"去镇上 To town", "回家 Home"};
}

/// Whether a flow message shows the words of the story's Lua callback.
bool CallbackShown() {
    for (Entity* root : Entity::Roots()) {
        const MessageFlow* flow =
            root->IsTemplate() || !root->IsActive() ? nullptr : root->GetComponentInChildren<MessageFlow>();
        if (flow && flow->m_content && flow->m_content->GetText().find(CallbackWords) != std::string::npos) {
            return true;
        }
    }
    return false;
}

/// On his way to the story's target, and not there yet.
bool WalksToTheStoryTarget() {
    const CharacterPtr& trainer = GameInstance::mainChar();
    const NBMoveWalkAction& walk = *trainer->WalkAction;
    const auto flat = [](Vector3 point) { return Vector2(point.x, point.z); };
    return !walk.IsDone() && glm::distance(flat(walk.ToPos), flat(StoryTarget)) < AtTheTarget &&
           glm::distance(flat(trainer->Position()), flat(StoryTarget)) > AtTheTarget;
}

/// Touches on through the last line; then the window is closed, the time scale is back to normal, the callback has
/// been heard and the trainer walks.
bool StoryEnded(bool heard, Reader& reader) {
    if (DialogView* view = Dialogue()) {
        reader.ReadOn(*view);
        return false;
    }
    return heard && Time::Scale() == 1 && WalksToTheStoryTarget();
}

} // namespace

std::vector<Stage> DialogueStages() {
    auto hero = std::make_shared<std::string>();
    auto reader = std::make_shared<Reader>();
    // The choice closes the window, so the story hears of the dialogue's end then, and its callback shows a flow
    // message that may be gone again by the end.
    auto heard = std::make_shared<bool>(false);
    const auto listen = [heard] { *heard = *heard || CallbackShown(); };
    return {
        // The town's story opens it a while after the battle.
        {"dialogue",
         10 * Seconds,
         [hero] {
             DialogView* view = Dialogue();
             if (!view || !PartTyped(*view) || !StandsAt(view->leftPoint)) {
                 return false;
             }
             *hero = view->nameLabel->GetText();
             return !hero->empty() && view->bottomNode->IsActiveSelf();
         },
         {}},
        {"second speaker", 10 * Seconds, [reader] { return SecondSpeaker(*reader); }, {}},
        {"choice", 10 * Seconds, [reader] { return ChoiceShown(*reader); }, [] { ClickButton("Dialog", "Option"); }},
        // The window closes on the choice and opens again on its lines; the battle window stays aside all the while.
        {"choice taken",
         10 * Seconds,
         [hero, listen, reader] {
             listen();
             return Reaches(*hero, *reader) && !FindActive("Battle");
         },
         {}},
        {"story end",
         10 * Seconds,
         [heard, listen, reader] {
             listen();
             return StoryEnded(*heard, *reader);
         },
         {}},
    };
}

} // namespace Nimbus::Tour
