/*
 * Lists test servers in a sliding panel and makes the chosen one the login host. At start a
 * routine downloads a text file, whose lines become toggles in the grid; switching one on writes
 * `LoginHost` in the shared `PlatformConfig`. The `SetlocalServer` signal reports whether the host
 * is on the local network, once at start and again after each valid choice. A separate button
 * switches the SDK type in the same config and can start the SDK login.
 */
#include "login/SdkListPanel.h"

#include "base/Lines.h"
#include "base/Text.h"
#include "config/PlatformConfig.h"
#include "framework/log/front/LogSystem.h"
#include "framework/routines/CoroutineManager.h"
#include "framework/util/engine/TweenHelper.h"
#include "login/LoginPorts.h"
#include "platform/core/Entity.h"
#include "platform/core/Fields.h"
#include "platform/web/WebRequest.h"
#include "ui/framework/controls/NBButton.h"
#include "ui/framework/controls/NBText.h"
#include "ui/framework/controls/NBToggle.h"
#include "ui/framework/windows/NBWindowManager.h"
#include "ui/framework/windows/UIManager.h"

namespace Nimbus {

namespace {

void ShowChild(const NBButton& button, const char* name, bool shown) {
    if (Entity* child = button.GetEntity().FindChild(name)) {
        child->SetActive(shown);
    }
}

} // namespace

void SDKListUI::Describe(Fields& fields) {
    fields.Add("ctrlButton", &SDKListUI::ctrlButton);
    fields.Add("root", &SDKListUI::root);
    fields.Add("inPos", &SDKListUI::inPos);
    fields.Add("outPos", &SDKListUI::outPos);
    fields.Add("serverGrid", &SDKListUI::serverGrid);
    fields.Add("serverItem", &SDKListUI::serverItem);
    fields.Add("curSelectText", &SDKListUI::curSelectText);
    fields.Add("m_MWButton", &SDKListUI::m_MWButton);
    fields.Add("bPanelShow", &SDKListUI::bPanelShow);
}

std::vector<std::string> SDKListUI::SplitLines(std::string_view text) {
    return Nimbus::SplitLines(text);
}

// An empty prefix has to be ruled out first, because searching for an empty string succeeds in any
// host and would make each one local.
bool SDKListUI::IsLocal(const std::string& host) {
    const std::string& prefix = PlatformConfig::instance().LocalNetworkPrefix;
    return !prefix.empty() && host.find(prefix) != std::string::npos;
}

void SDKListUI::onStart() {
    NBComponent::onStart();
    name = DisplayName;
    const std::string& listHost = PlatformConfig::instance().TestServerHost;
    if (listHost.empty()) {
        LogSystem::Warn("No TestServerHost is set, so the test-server chooser lists nothing");
    } else {
        // The routine runs on `CoroutineManager` and not on this component, so it gets a reference
        // that it can test once the download ends.
        CoroutineManager::StartCoroutine(DownloadList(this, listHost + "/" + ListFile));
    }
    if (ctrlButton) {
        ctrlButton->onClickFunc = [self = Ref<SDKListUI>(this)] {
            if (self) {
                self->CtrlBtnClick();
            }
        };
    }
    if (m_MWButton) {
        m_MWButton->onClickFunc = [self = Ref<SDKListUI>(this)] {
            if (self) {
                self->OnMWButtonClick();
            }
        };
    }
    SetPanelShow(bPanelShow);
    // The current host is shown and reported right away, without waiting for the list, so it
    // stands even if the download fails.
    const std::string host = PlatformConfig::instance().LoginHost;
    ShowSelection(host);
    _SDKListUISignals->SetlocalServer().Dispatch(IsLocal(host));
}

Routine SDKListUI::DownloadList(Ref<SDKListUI> self, std::string url) {
    const std::shared_ptr<WebRequest> request =
        WebRequest::Send({.url = std::move(url), .timeout = ListTimeLimit, .maxBytes = ListMaxBytes});
    while (!request->IsDone()) {
        co_await NextFrame();
    }
    // On an error the routine stops before `sdkList` is touched, and the grid stays as it was.
    if (!request->Error().empty()) {
        LogSystem::Error("GetAccountServerList.error {0}", request->Error());
        co_return;
    }
    // The panel may have been destroyed during the download, so nothing of it is used before this
    // check.
    if (!self) {
        co_return;
    }
    self->sdkList = SplitLines(request->Bytes());
    self->CreateSDKListView();
}

void SDKListUI::CtrlBtnClick() {
    bPanelShow = !bPanelShow;
    SetPanelShow(bPanelShow);
}

// Doesn't change `bPanelShow`; `CtrlBtnClick` flips that first. Both marks on the button are
// hidden before one is shown, so they never show together: "Out" while the panel is open, "In"
// while it is closed.
void SDKListUI::SetPanelShow(bool show) {
    if (ctrlButton) {
        ShowChild(*ctrlButton, "In", false);
        ShowChild(*ctrlButton, "Out", false);
        ShowChild(*ctrlButton, show ? "Out" : "In", true);
    }
    // A slide that runs stops where it is, and the new one starts from there.
    TweenHelper::DOKill(moveTweener, false);
    // Cleared so that no stopped slide stays referenced when `root` or the target is missing and
    // no new one starts.
    moveTweener = nullptr;
    const Ref<Entity>& target = show ? inPos : outPos;
    if (root && target) {
        moveTweener = TweenHelper::DOMove(root->GetTransform(), target->GetTransform().Position(), SlideSeconds, false);
    }
}

// Works as a switch. A click while `SDK_QUARTO` is set only goes back to `SDK_NONE`; otherwise the
// type is set first, the account window closes and the SDK login starts.
void SDKListUI::OnMWButtonClick() {
    PlatformConfig& config = PlatformConfig::instance();
    if (config.SDK_TYPE == SDKType::SDK_QUARTO) {
        config.SDK_TYPE = SDKType::SDK_NONE;
        return;
    }
    config.SDK_TYPE = SDKType::SDK_QUARTO;
    if (const UIViewPtr& accounts = UIManager::instance().accountManagerUI) {
        NBWindowManager::instance().Close(*accounts);
    }
    LoginPlatform::Get().LoginSdk();
}

void SDKListUI::CreateSDKListView() {
    if (!serverGrid) {
        LogSystem::Error("The test-server chooser has no serverGrid");
        return;
    }
    // The count is taken before copies are added, so the loop's bound stays fixed. With 5 children
    // and 3 lines, entries 0 to 2 are filled and 3 and 4 hidden; with 2 children and 4 lines, two
    // copies are made.
    const std::size_t children = serverGrid->Children().size();
    for (std::size_t index = 0; index < std::max(children, sdkList.size()); ++index) {
        // Fetched anew in each pass, because a copy made in the pass before may have changed the
        // list.
        const std::vector<Entity*>& existing = serverGrid->Children();
        if (index >= sdkList.size()) {
            existing[index]->SetActive(false);
            continue;
        }
        Entity* item = index < existing.size() ? existing[index] : nullptr;
        if (!item) {
            if (!serverItem) {
                LogSystem::Error("The test-server chooser has no serverItem to copy");
                return;
            }
            item = &serverItem->Copy(serverGrid.Get());
            Transform& transform = item->GetTransform();
            const Vector3 position = transform.LocalPosition();
            // Keeps the copy's x and y and puts it at depth 0 in the grid.
            transform.SetLocalPosition({position.x, position.y, 0});
            transform.SetLocalScale(Vector3(1));
            transform.SetLocalRotation(Quaternion(1, 0, 0, 0));
        }
        // An entry hidden by a shorter list earlier shows again once it holds a line.
        item->SetActive(true);
        SetSDKListItem(*item, sdkList[index]);
    }
}

// A missing label only leaves the entry without new text, but without a toggle it can't be chosen,
// so that is logged.
void SDKListUI::SetSDKListItem(Entity& item, const std::string& line) {
    if (Entity* label = item.FindChild("NBText")) {
        if (NBText* text = label->GetComponent<NBText>()) {
            text->SetText(line);
        }
    }
    NBToggle* toggle = item.GetComponent<NBToggle>();
    if (!toggle) {
        LogSystem::Error("A test-server entry has no toggle");
        return;
    }
    // The line itself travels with the toggle as its parameter, so a choice needs no index into
    // `sdkList`, and a reused entry gets its new line here.
    toggle->SetParamCallFunc(
        [self = Ref<SDKListUI>(this)](const Value& parameter, bool isOn) {
            if (self && parameter.IsText()) {
                self->ToggleChangeParam(parameter.AsText(), isOn);
            }
        },
        Value(line));
}

void SDKListUI::ToggleChangeParam(const std::string& line, bool isOn) {
    // Switching an entry off changes nothing; the host stays until another entry is switched on.
    if (!isOn) {
        return;
    }
    ShowSelection(line);
    // The line "host:8001:Label" shows in full as the selection but sets `LoginHost` to
    // "host:8001". Empty pieces are skipped, so "host::8001" gives the same host. A line with
    // fewer than two pieces changes the shown text and nothing else.
    const std::vector<std::string_view> pieces = Split(line, ':', EmptyParts::Skip);
    if (pieces.size() < 2) {
        return;
    }
    // Pieces after the port, such as a label, are dropped.
    PlatformConfig::instance().LoginHost = std::string(pieces[0]) + ":" + std::string(pieces[1]);
    // The signal follows the config change, so a listener that reads `LoginHost` finds the new
    // host.
    _SDKListUISignals->SetlocalServer().Dispatch(IsLocal(std::string(pieces[0])));
}

void SDKListUI::ShowSelection(const std::string& text) {
    if (curSelectText) {
        curSelectText->SetText(text);
    }
}

} // namespace Nimbus
