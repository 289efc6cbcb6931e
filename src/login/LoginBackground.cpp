#include "base/Files.h"
#include "config/PlatformABHelper.h"
#include "engine/effects/NBU3dEffect.h"
#include "framework/log/front/LogSystem.h"
#include "login/LoginEffect.h"
#include "login/LoginWindow.h"
#include "platform/assets/Template.h"
#include "platform/core/Entity.h"
#include "platform/core/Folders.h"
#include "platform/render/Renderer.h"
#include "platform/widgets/Canvas.h"
#include "ui/content/images/NBAdaptImage.h"

namespace Nimbus {

namespace {

constexpr char BackgroundName[] = "LoadEffect";
constexpr char BackgroundAsset[] = "loginbg.asset";
constexpr std::uint32_t WindowEffect = 2000094;

Entity* FindOrLoadBackground() {
    if (Entity* found = Entity::Find(BackgroundName)) {
        return found;
    }
    // A channel may ship no background.
    if (!FileExists(Folders::ToFilePath(PlatformABHelper::GetLoadPath(BackgroundAsset)))) {
        return nullptr;
    }
    const auto pattern = std::dynamic_pointer_cast<Template>(PlatformABHelper::LoadFromFile(BackgroundAsset, false));
    if (!pattern) {
        return nullptr;
    }
    Entity& made = pattern->Instantiate();
    made.SetName(BackgroundName);
    return &made;
}

} // namespace

void LoginUI::onEnable() {
    BaseWindow::onEnable();
    InitLoadingBg();
}

void LoginUI::onDisable() {
    BaseWindow::onDisable();
    if (m_loadEffect) {
        m_loadEffect->DestroyNow();
    }
    m_loadEffect = nullptr;
}

void LoginUI::InitLoadingBg() {
    Entity* background = FindOrLoadBackground();
    m_loadEffect = background;
    if (!background) {
        return;
    }
    Entity& window = GetEntity();
    background->SetParent(&window, KeepPose::Local);
    Transform& transform = background->GetTransform();
    transform.SetLocalPosition(Vector3(0));
    transform.SetLocalEulerAngles(Vector3(0));
    transform.SetLocalScale(Vector3(1));
    if (NBAdaptImage* adapt = background->GetComponent<NBAdaptImage>()) {
        adapt->OnEnable();
    }
    background->SetSiblingIndex(0);
    const Canvas* windowCanvas = window.GetComponentInParent<Canvas>(Inactive::Include);
    SortBackground(windowCanvas ? windowCanvas->sortingOrder : 0);
}

void LoginUI::OnRenderDeep(int sortingOrder) {
    BaseWindow::OnRenderDeep(sortingOrder);
    // The window moves in its layer as the windows below it close, and the background must stay below it.
    SortBackground(sortingOrder);
}

void LoginUI::SortBackground(int windowOrder) {
    if (!m_loadEffect) {
        return;
    }
    const int order = windowOrder - 1;
    Canvas& canvas = m_loadEffect->GetOrAddComponent<Canvas>();
    canvas.SetOverridesSorting(true);
    canvas.sortingOrder = order;
    const LoginEffect* effect = m_loadEffect->GetComponent<LoginEffect>();
    if (effect && effect->effect) {
        for (Renderer* renderer : effect->effect->GetComponentsInChildren<Renderer>(Inactive::Include)) {
            renderer->sortingOrder = order;
        }
    }
}

void LoginUI::AddEffect() {
    if (m_effect) {
        return;
    }
    m_effect = NBU3dEffect::Create(WindowEffect);
    m_effect->SetParent(&GetTransform());
    m_effect->MoveToLocal(Vector3(0));
}

void LoginUI::DelEffect() {
    if (!m_effect) {
        return;
    }
    try {
        m_effect->Destroy();
    } catch (const std::exception& error) {
        LogSystem::Warn("The login window's effect did not go cleanly: {0}", error.what());
    }
    m_effect = nullptr;
}

} // namespace Nimbus
