#include "sandbox/tour/DialogueStages.h"

#include "engine/objects/NBAvatar.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LayoutRect.h"
#include "platform/widgets/text/Text.h"
#include "sandbox/tour/TourInput.h"
#include "story/plot/DialogView.h"
#include "story/plot/PlotManage.h"
#include "tables/records/DialogTables.h"
#include "ui/content/containers/NBUIAvatarContainer.h"

namespace Nimbus::Tour {

namespace {

constexpr int Seconds = 30;
/// The sample's dialogue group, and the one that its first choice leads to.
constexpr std::uint32_t Talk = 9001;
/// Slow enough that a picture catches the line part-typed.
constexpr float TypingSeconds = 0.12F;

DialogView* Dialogue() {
    Entity* window = FindActive("Dialog");
    return window ? window->GetComponent<DialogView>() : nullptr;
}

void Open() {
    for (const CfgPlotDiaog* row : PlotManage::GetDialogueCfgs(Talk, 0)) {
        PlotManage::AddPlot(std::make_shared<PlotDialog>(row));
    }
    PlotManage::Excute(PlotExcuteType::kManual, 1, TypingSeconds, true, true);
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

/// Touches until the line of that speaker is on; true once it is part-typed.
bool Reaches(const std::string& speaker) {
    DialogView* view = Dialogue();
    if (!view) {
        return false;
    }
    if (view->nameLabel->GetText() != speaker) {
        view->m_isClick = true;
        return false;
    }
    return PartTyped(*view);
}

bool SecondSpeaker() {
    DialogView* view = Dialogue();
    return Reaches("守卫 Guard") && StandsAt(view->rightPoint) && !view->leftPoint->GetEntity().IsActiveSelf() &&
           view->direction->GetEntity().GetTransform().LocalScale().x < 0;
}

/// Two of the four choices, with their labels, and the others hidden.
bool ChoiceShown() {
    DialogView* view = Dialogue();
    if (!view || !view->optionTran->IsActiveSelf()) {
        if (view && view->m_isWriteFinished) {
            view->m_isClick = true;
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

} // namespace

std::vector<Stage> DialogueStages() {
    auto opened = std::make_shared<bool>(false);
    auto hero = std::make_shared<std::string>();
    return {
        {"dialogue",
         10 * Seconds,
         [opened, hero] {
             if (!*opened) {
                 *opened = true;
                 Open();
                 return false;
             }
             DialogView* view = Dialogue();
             if (!view || !PartTyped(*view) || !StandsAt(view->leftPoint)) {
                 return false;
             }
             *hero = view->nameLabel->GetText();
             return !hero->empty() && view->bottomNode->IsActiveSelf();
         },
         {}},
        {"second speaker", 10 * Seconds, &SecondSpeaker, {}},
        {"choice", 10 * Seconds, &ChoiceShown, [] { ClickButton("Dialog", "Option"); }},
        {"choice taken", 10 * Seconds, [hero] { return Reaches(*hero); }, {}},
    };
}

} // namespace Nimbus::Tour
