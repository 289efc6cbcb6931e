/*
 * Shows the progress of a load and, behind it, a picture that arrives asynchronously. `Show` fills
 * the widgets, asks for the picture and the mask, and opens the window; later `UpdateLoading`
 * calls only move the widgets. `m_pictureRequest` ties the picture to the showing that asked for
 * it: a new request, a disable and a hide each raise it, and the load's callback gives up when its
 * own number is no longer the current one.
 */
#include "ui/content/loading/LoadingUI.h"

#include "config/LanConfig.h"
#include "config/PlatformConfig.h"
#include "helpers/StringTable.h"
#include "lua/LuaScriptManager.h"
#include "platform/assets/Texture.h"
#include "platform/core/Fields.h"
#include "platform/render/Material.h"
#include "platform/widgets/LayoutRect.h"
#include "platform/widgets/controls/Slider.h"
#include "platform/widgets/text/Text.h"
#include "resources/loading/NBRawImage.h"
#include "resources/loading/NBResourceManager.h"
#include "resources/loading/ResourceMgr.h"
#include "tables/records/SceneTables.h"
#include "ui/framework/windows/NBWindowManager.h"

#include <algorithm>

namespace Nimbus {

namespace {

constexpr char CommunityPath[] = "LoadSceneUI/ComunityInfo";
constexpr char OfficialPackageFunction[] = "GameUtility.JudgeOfficialPackage";

bool IsOfficialPackage() {
    // Until the scripts are initialised the function isn't called and the answer is no.
    LuaScriptManager& scripts = LuaScriptManager::instance();
    return scripts.IsInitDone && scripts.GuardedInvoke<bool>(OfficialPackageFunction);
}

} // namespace

void LoadingBase::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Add("OldValue", &LoadingBase::OldValue);
    fields.Add("ProgressBoxPos", &LoadingBase::ProgressBoxPos);
}

void LoadingBase::Show(const CfgSceneInfo* /*row*/, const std::string& tip, float value,
                       DisplayObjectContainer* /*layer*/) {
    UpdateLoading(tip, value);
    NBWindowManager::instance().Open(this);
}

void LoadingBase::Hide() {
    NBWindowManager::instance().Close(this);
}

void LoadingUI::Describe(Fields& fields) {
    LoadingBase::Describe(fields);
    fields.Add("Process", &LoadingUI::Process);
    fields.Add("PercentText", &LoadingUI::PercentText);
    fields.Add("InfoText", &LoadingUI::InfoText);
    fields.Add("ProgressBox", &LoadingUI::ProgressBox);
    fields.Add("Bg", &LoadingUI::Bg);
    fields.Add("FirstLoad", &LoadingUI::FirstLoad);
}

void LoadingUI::onAwake() {
    if (Process) {
        // The bar's width is the base from which `UpdateLoading` sizes the box. Without a bar it
        // stays 0, and the box is then 30 wide at any progress.
        m_processWidth = LayoutRect::Of(*Process).LocalRect().width;
    }
}

void LoadingUI::onStart() {
    Entity* community = GetEntity().FindChild(CommunityPath);
    if (!community) {
        return;
    }
    // This also hides the entry when the scripts weren't ready at the start; nothing here asks
    // again later.
    if (!IsOfficialPackage()) {
        community->SetActive(false);
        return;
    }
    community->SetActive(true);
    const bool official = PlatformConfig::instance().ServerType == 0;
    if (Text* text = community->GetComponent<Text>()) {
        text->SetText(StringHelper::GetCfgStringContent(official ? OfficialCommunityTextId : CommunityTextId));
    }
}

void LoadingUI::onDisable() {
    // A picture that arrives after the disable then finds another number and is dropped.
    ++m_pictureRequest;
}

void LoadingUI::Show(const CfgSceneInfo* row, const std::string& tip, float value, DisplayObjectContainer* layer) {
    UpdateLoading(tip, value);
    FirstLoad = false;
    // Without a row the picture and the info text stay as they are.
    if (row) {
        LoadPicture(row->SceneLoadBg);
        if (InfoText) {
            InfoText->SetText(UpdateContentConfig::instance().GetRollUpdateContent());
        }
    }
    if (isAdaptMask) {
        UseAdaptMask();
    }
    NBWindowManager::instance().Open(this, {}, 0, layer);
}

void LoadingUI::UpdateLoading(const std::string& tip, float value) {
    if (Process) {
        Process->SetValue(value);
    }
    if (PercentText) {
        PercentText->SetText(tip);
    }
    // With a bar 400 wide, 0.1 gives 400 * 0.1 + 30 = 70, and from 0.15 on the box stays at 90. A
    // value of -1 gives -370.
    if (ProgressBox) {
        // No lower bound: entering the game passes -1.
        ProgressBox->SetSize(0, std::min(m_processWidth * value + BoxGrowth, BoxWidestWidth));
    }
}

void LoadingUI::Hide() {
    NBWindowManager::instance().Close(this);
    ++m_pictureRequest;
    if (Bg) {
        Bg->SetTexture(nullptr);
    }
}

void LoadingUI::LoadPicture(std::uint32_t textureId) {
    // Taken before the lookup, so an id that isn't found still cancels the load before it. If
    // requests 4 and 5 are both on their way, 4 is dropped whenever it comes, as the count is then
    // 5.
    const unsigned request = ++m_pictureRequest;
    const ResourcePtr resource = ResourceMgr::FindTexture(textureId);
    if (!resource) {
        return;
    }
    // The window may be destroyed while the load runs, so the callback holds a reference that it
    // can test and not a bare `this`.
    const Ref<LoadingUI> self(this);
    NBResourceManager::Load(resource, true, [self, request](const AssetPtr& asset) {
        LoadingUI* window = self.Get();
        if (!window || request != window->m_pictureRequest || !window->Bg) {
            return;
        }
        // An asset that isn't a texture casts to null, which clears the picture.
        window->Bg->SetTexture(std::dynamic_pointer_cast<Texture>(asset));
    });
}

// The mask is the same for every scene, so a late one is still applied and only the window's
// existence is tested.
void LoadingUI::UseAdaptMask() {
    const Ref<LoadingUI> self(this);
    ResourceMgr::m_ResMgr()->Load(AdaptMaskResource, true, [self](const AssetPtr& asset) {
        if (auto material = std::dynamic_pointer_cast<Material>(asset); material && self) {
            self->SetAdaptMask(std::move(material), 1, 1, 1, 1);
        }
    });
}

} // namespace Nimbus
