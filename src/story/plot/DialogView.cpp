/*
 * Shows one line of dialogue with its speaker and choices, and leaves the decisions to the
 * mediator. The next and skip buttons just raise flags, which the mediator takes on its next tick.
 * SetWriterText starts the typing, and WriterCallBack ends it and fills in the choices. Avatars
 * are built separately: PlaceAvatar stores an action and CallBackAction runs it once the model is
 * there, then turns the layout towards the speaker's side.
 */
#include "story/plot/DialogView.h"

#include "engine/avatar/NBSkinInfo.h"
#include "engine/objects/NBAvatar.h"
#include "engine/objects/NBEngine.h"
#include "framework/util/engine/ObjectHelpers.h"
#include "platform/core/Fields.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LayoutRect.h"
#include "platform/widgets/controls/Selectable.h"
#include "platform/widgets/text/Text.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/records/DialogTables.h"
#include "ui/content/containers/NBUIAvatarContainer.h"
#include "ui/framework/controls/NBTypewriterEffect.h"
#include "ui/framework/windows/NBApplication.h"
#include "ui/framework/windows/NBUIGlobals.h"

#include <cmath>

namespace Nimbus {
namespace {

/// Between two choices, in UI units.
constexpr float OptionSpacing = 14;

void SetShown(const Ref<Entity>& part, bool shown) {
    if (part) {
        part->SetActive(shown);
    }
}

void SetLabel(const Ref<Text>& label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

/// Entry i stands i rows below the first, so that the choices read as a list.
void StackBelowFirst(Entity& entry, std::size_t index) {
    auto* rect = entry.GetComponent<LayoutRect>();
    if (!rect || index == 0) {
        return;
    }
    const Vector2 first = rect->AnchoredPosition();
    // A copy starts at the first entry's position, so with a height of 40 entry 2 moves down by 2
    // * (40 + 14) = 108.
    const float row = rect->SizeDelta().y + OptionSpacing;
    rect->SetAnchoredPosition({first.x, first.y - row * static_cast<float>(index)});
}

} // namespace

void DialogView::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Add("writer", &DialogView::writer);
    fields.Add("writerBg", &DialogView::writerBg);
    fields.Add("writerLabel", &DialogView::writerLabel);
    fields.Add("nameLabel", &DialogView::nameLabel);
    fields.Add("optionTran", &DialogView::optionTran);
    fields.Add("optionImage", &DialogView::optionImage);
    fields.Add("nextButton", &DialogView::nextButton);
    fields.Add("skipButton", &DialogView::skipButton);
    fields.Add("bottomNode", &DialogView::bottomNode);
    fields.Add("direction", &DialogView::direction);
    fields.Add("leftPoint", &DialogView::leftPoint);
    fields.Add("rightPoint", &DialogView::rightPoint);
    fields.Add("contentGroup", &DialogView::contentGroup);
    fields.Add("contentLeftPoint", &DialogView::contentLeftPoint);
    fields.Add("contentRightPoint", &DialogView::contentRightPoint);
}

void DialogView::onStart() {
    if (nextButton) {
        // Cleared first, so that a second onStart does not leave two handlers on the button.
        nextButton->onClick.Clear();
        nextButton->onClick.Add({this, [this] { m_isClick = true; }});
    }
    if (skipButton) {
        skipButton->onClick.Clear();
        skipButton->onClick.Add({this, [this] {
                                     // Init hides the text background, so a skip pressed before
                                     // the next line brings it back is ignored.
                                     if (writerBg && writerBg->IsActiveSelf()) {
                                         m_isSkip = true;
                                         HideOptions();
                                     }
                                 }});
    }
}

void DialogView::onDisable() {
    curBody = 0;
    for (const Ref<NBUIAvatarContainer>& side : {leftPoint, rightPoint}) {
        if (side) {
            side->RemoveModel();
        }
    }
}

void DialogView::SetLeftAvatar(const Models& models, std::uint32_t expression, Action action) {
    PlaceAvatar(leftPoint.Get(), rightPoint.Get(), models, expression, std::move(action));
}

void DialogView::SetRightAvatar(const Models& models, std::uint32_t expression, Action action) {
    PlaceAvatar(rightPoint.Get(), leftPoint.Get(), models, expression, std::move(action));
}

void DialogView::PlaceAvatar(NBUIAvatarContainer* shown, NBUIAvatarContainer* hidden, const Models& models,
                             std::uint32_t expressionId, Action action) {
    // One action is kept at a time: a request made before the previous avatar is ready replaces
    // its action, which then does not run.
    CurCallBackAction = std::move(action);
    expression = expressionId;
    if (!shown) {
        return;
    }
    shown->GetEntity().SetActive(true);
    if (hidden) {
        hidden->GetEntity().SetActive(false);
    }
    // A new body empties both containers. With the same body the models stay and UpdateAvatar just
    // brings the parts up to date. onDisable sets curBody to 0, so the new id must be stored after
    // it.
    if (curBody != models[0]) {
        onDisable();
    }
    curBody = models[0];
    if (!shown->TAvatar()) {
        shown->Init(NBEngine::resMgr());
    }
    // Built from a skin, the container keeps no body of its own: shown again with its automatic update, it would
    // otherwise first rebuild the speaker who stood there before, whose parts the new speaker's build then keeps.
    shown->UpdateAvatar(NBSkinInfo::Create(models[0], 0), models[1], models[2], models[3], models[4], models[5],
                        nullptr, {this, [this](std::shared_ptr<NBAvatar> avatar) { CallBackAction(avatar); }});
}

void DialogView::CallBackAction(const std::shared_ptr<NBAvatar>& avatar) {
    PlayExpression(avatar);
    // The stored action is taken out before it runs, so an action that asks for another avatar can
    // store a new one without losing it.
    std::exchange(CurCallBackAction, {})();
    const bool right = rightPoint && rightPoint->GetEntity().IsActiveSelf();
    if (direction) {
        Transform& mark = direction->GetEntity().GetTransform();
        Vector3 scale = mark.LocalScale();
        // Working from the absolute value keeps the size and makes repeats harmless: 1.5 becomes
        // -1.5 on the right, stays so for the next speaker there, and returns to 1.5 on the left.
        const float wanted = right ? -std::abs(scale.x) : std::abs(scale.x);
        if (scale.x != wanted) {
            scale.x = wanted;
            mark.SetLocalScale(scale);
        }
    }
    if (contentGroup) {
        contentGroup->SetAnchoredPosition(right ? contentRightPoint : contentLeftPoint);
    }
    MoveProbe();
}

void DialogView::MoveProbe() {
    constexpr std::string_view Probe = "UIReflectionProbe";
    // The probe is sought under the UI root first and by a general search after that. Once found
    // it is kept, so later avatars skip both searches.
    if (!m_probe && NBUIGlobals::app && NBUIGlobals::app->root) {
        m_probe = NBUIGlobals::app->root->FindChild(Probe);
    }
    if (!m_probe) {
        m_probe = Entity::Find(Probe);
    }
    if (m_probe) {
        m_probe->GetTransform().SetPosition(GetEntity().GetTransform().Position());
    }
}

void DialogView::SetWriterLabelSize(float width, float height) {
    if (auto* rect = writerLabel ? writerLabel->GetEntity().GetComponent<LayoutRect>() : nullptr) {
        rect->SetSizeDelta({width, height});
    }
}

void DialogView::ClearWriterLabel() {
    SetLabel(writerLabel, "");
    SetLabel(nameLabel, "");
}

void DialogView::SetWriterLabelOffsetX(float x) {
    if (writerLabel) {
        Transform& label = writerLabel->GetEntity().GetTransform();
        // The shift starts from the current position, so calls add up: 3 twice moves the label by
        // 6.
        label.SetPosition(label.Position() - Vector3(x, 0, 0));
    }
}

void DialogView::SetBottomNodePos(float x, float y, float z) {
    if (bottomNode) {
        bottomNode->GetTransform().SetPosition({x, y, z});
    }
}

void DialogView::PlayExpression(const std::shared_ptr<NBAvatar>& avatar) {
    if (avatar && expression != 0) {
        avatar->PlayAnimation(static_cast<EAnimName>(expression));
    }
}

void DialogView::Reset() {
    m_isWriteFinished = false;
    m_isStartDialog = false;
}

void DialogView::OverWriter() {
    if (writer) {
        writer->Finish();
    }
}

void DialogView::SetBottomNodeActive(bool active) {
    SetShown(bottomNode, active);
}

void DialogView::SetWriterBg(std::uint32_t /*textureId*/) {
    SetShown(writerBg, true);
}

void DialogView::SetWriterNumPerSecond(float seconds) {
    if (writer) {
        // The time scale is read once, here: 0.05 at a scale of 2 is stored as 0.1, and a later
        // change of scale does not reach this value.
        writer->charsPerSecond = seconds * Tools::GetTimeScale();
    }
}

void DialogView::SetName(const std::string& name) {
    SetLabel(nameLabel, name);
}

void DialogView::SetWriterText(const std::string& text) {
    SetLabel(writerLabel, "");
    SetShown(optionTran, false);
    // The flags are set before SetTypewriter, so an end of typing reported during that call is not
    // overwritten. isOption is provisional here: the mediator does not read it until
    // m_isWriteFinished is true, and WriterCallBack settles both.
    isOption = true;
    m_isWriteFinished = false;
    m_isStartDialog = true;
    if (writer) {
        writer->onFinishCallBack = {this, [this] { WriterCallBack(); }};
        writer->SetTypewriter(text);
    }
}

void DialogView::Init() {
    SetShown(writerBg, false);
    SetLabel(writerLabel, "");
    SetLabel(nameLabel, "");
    CurCallBackAction = {};
}

void DialogView::HideOptions() {
    for (DialogOption& option : optionList) {
        if (option.image) {
            option.image->GetEntity().SetActive(false);
        }
    }
}

DialogView::DialogOption& DialogView::OptionAt(std::size_t index) {
    // Entry 0 is the panel's own optionImage and the others are copies of it under optionTran.
    // Missing entries before the index are made too, so index 2 on an empty list makes three; they
    // are kept for later lines.
    while (optionList.size() <= index && optionImage) {
        Entity& entry = optionList.empty() ? *optionImage : optionImage->Copy(optionTran.Get());
        // A copy of a shown entry is shown too; only the entries that get a choice may show.
        entry.SetActive(false);
        StackBelowFirst(entry, optionList.size());
        Entity* label = entry.FindChild("option");
        optionList.push_back(
            {label ? label->GetComponent<Text>() : nullptr, entry.GetComponent<Image>(), entry.GetComponent<Button>()});
    }
    // The reference holds until the list next grows, so callers should not keep it across another
    // OptionAt call. Without an optionImage nothing is made, and at() throws for a missing index.
    return optionList.at(index);
}

void DialogView::WriterCallBack() {
    m_isWriteFinished = true;
    SetShown(optionTran, false);
    isOption = false;
    const CfgDialogOption* row =
        optionId == 0 ? nullptr : DBConfigManager::Instance().cfgDialogOptionMgr().GetConfig(optionId);
    if (!row || !optionImage) {
        return;
    }
    // This enters the panel's own entry in the list, so that HideOptions reaches it even on first
    // use and when no choice follows.
    OptionAt(0);
    HideOptions();
    for (std::size_t i = 0; i < row->option_name.size(); ++i) {
        // A name of "0" marks an unused place, which keeps its row: "Yes", "0", "No" shows entries
        // 0 and 2 with a gap between.
        if (row->option_name[i] == "0") {
            continue;
        }
        isOption = true;
        DialogOption& entry = OptionAt(i);
        if (entry.image) {
            entry.image->GetEntity().SetActive(true);
        }
        SetLabel(entry.text, row->option_name[i]);
        if (entry.button) {
            // Ids and names pair up by index. The id is captured by value because both the row
            // index and the entry reference end with this pass.
            const std::uint32_t chosen = row->option[i];
            entry.button->onClick.Clear();
            entry.button->onClick.Add({this, [this, chosen] { onSelectOption(chosen); }});
        }
    }
    // The container appears if at least one choice was filled in. The same flag then makes the
    // mediator wait for a choice.
    SetShown(optionTran, isOption);
}

} // namespace Nimbus
