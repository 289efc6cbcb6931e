/*
 * Makes panels from UI resources and keeps two records of them: UIDir lists the display nodes per
 * panel id, oldest first, and UIResId leads from an entity's instance id back to its panel id.
 * Both CreateUI forms end in Instantiate, which writes these records; the lookups call
 * ForgetDestroyed first, so a dead panel does not come back from them. A UIView calls the
 * immediate CreateUI when its window is first asked for. Popups run as queued operations:
 * PopupOper shows one through PopupManager and completes on its stage-removal signal. The other
 * operations complete after a panel behaviour, a click or a frame's wait.
 */
#include "ui/framework/windows/UIManager.h"

#include "framework/log/Log.h"
#include "framework/oper/NBQueue.h"
#include "framework/routines/CoroutineManager.h"
#include "platform/assets/Template.h"
#include "resources/loading/ResourceMgr.h"
#include "ui/framework/windows/CommonUISignal.h"
#include "ui/framework/windows/NBApplication.h"
#include "ui/framework/windows/NBUIGlobals.h"

namespace Nimbus {

namespace {

constexpr std::uint32_t LoadingPanel = 8;

// Takes the pointer by value, so the coroutine keeps the operation alive across the wait even when
// the caller drops its own reference.
Routine CompleteNextFrame(std::shared_ptr<Oper> operation) {
    co_await WaitPtr();
    operation->Result();
}

} // namespace

// Each row pairs a view field with its panel id, and the loop fills the field through the member
// pointer. Calling this again would replace the views with new ones that have no panel attached.
void UIManager::Init() {
    UITextParsing::Get().UseStringTable();
    const std::pair<UIViewPtr UIManager::*, std::uint32_t> views[] = {
        {&UIManager::emptyUI, 1},           {&UIManager::loginUI, 4},
        {&UIManager::serverListUI, 5},      {&UIManager::accountManagerUI, 7},
        {&UIManager::loadingUI, 8},         {&UIManager::dialogView, 11},
        {&UIManager::loadingS, 12},         {&UIManager::eMWChangeACC, 15},
        {&UIManager::eMWAccountEnter, 16},  {&UIManager::eMWRegister, 17},
        {&UIManager::eMWLogin, 18},         {&UIManager::eMWAccCenter, 19},
        {&UIManager::eMWBind, 20},          {&UIManager::eMWWelcomeUI, 21},
        {&UIManager::eMWLoginType, 22},     {&UIManager::waitWin, 23},
        {&UIManager::messageView, 25},      {&UIManager::ePrivacyClauseUI, 26},
        {&UIManager::fightCenterView, 211}, {&UIManager::fightFlowTextView, 212}};
    for (const auto& [field, panelId] : views) {
        this->*field = std::make_shared<UIView>(panelId);
    }
}

std::uint64_t UIManager::LockUI(const std::string& reason) {
    mIsLock = true;
    // Numbers start at 1 and grow with each call. If one caller gets 1 and another then gets 2,
    // ReleaseLock(1) does nothing and ReleaseLock(2) unlocks. The number is copied before the
    // dispatch, because a listener that locks again raises m_lockNumber.
    const std::uint64_t lock = ++m_lockNumber;
    CommonUISignal::Instance().LockUI().Dispatch(reason);
    return lock;
}

// The lock is a flag, not a count: one call ends it however often LockUI ran before, and a further
// call dispatches nothing. The flag drops before the signal, so a listener that asks IsLock
// already sees false.
void UIManager::UnLockUI() {
    if (!mIsLock) {
        return;
    }
    mIsLock = false;
    CommonUISignal::Instance().UnLockUI().Dispatch();
}

void UIManager::ReleaseLock(std::uint64_t lock) {
    // After a plain UnLockUI the number still matches, but the flag test there prevents a second
    // dispatch.
    if (lock == m_lockNumber) {
        UnLockUI();
    }
}

Entity* UIManager::CreateUI(std::uint32_t panelId) {
    const ResourceManagerPtr& manager = ResourceMgr::m_UIResMgr();
    const ResourcePtr resource = manager->GetResourceById(panelId);
    if (resource) {
        NBResourceManager::Load(resource, false);
    }
    // Covers both an unknown id and a resource whose load gave no asset.
    if (!resource || !resource->Res()) {
        ReportMissing(panelId);
        return nullptr;
    }
    Entity& panel = Instantiate(*resource->Res(), panelId);
    if (auto* window = panel.GetComponent<BaseWindow>()) {
        window->HideOnCreate();
    }
    return &panel;
}

RoutineHandle UIManager::CreateUI(std::uint32_t panelId, Created done) {
    return CoroutineManager::StartCoroutine(Creating(panelId, std::move(done)));
}

// Instantiate appends to the list, so after the first sweep front() is the oldest panel still
// alive. The second sweep drops its entry once the reference is empty.
void UIManager::DestoryUI(std::uint32_t panelId) {
    ForgetDestroyed();
    const auto* panels = UIDir.Find(panelId);
    if (!panels || panels->empty()) {
        return;
    }
    if (auto* container = dynamic_cast<DisplayObjectContainer*>(panels->front().Get())) {
        container->Destory();
    }
    ForgetDestroyed();
}

DisplayObject* UIManager::GetUIByResID(std::uint32_t panelId) {
    ForgetDestroyed();
    const auto* panels = UIDir.Find(panelId);
    return panels && !panels->empty() ? panels->front().Get() : nullptr;
}

// The result holds plain pointers, which, unlike the stored Refs, do not notice a later
// destruction. Use them at once rather than keeping them.
std::vector<DisplayObject*> UIManager::GetAllUIByResID(std::uint32_t panelId) {
    ForgetDestroyed();
    std::vector<DisplayObject*> all;
    if (const auto* panels = UIDir.Find(panelId)) {
        for (const Ref<DisplayObject>& panel : *panels) {
            all.push_back(panel.Get());
        }
    }
    return all;
}

std::uint32_t UIManager::GetResIDByObject(const Entity* object) {
    if (!object || object->IsDestroyed()) {
        return 0;
    }
    ForgetDestroyed();
    const Record* record = UIResId.Find(object->InstanceId());
    return record ? record->panelId : 0;
}

// Replaces the view that Init put in loadingUI, and does so even when the id has no resource.
Routine UIManager::InitLoginUI() {
    const ResourcePtr resource = ResourceMgr::m_UIResMgr()->GetResourceById(LoadingPanel);
    if (resource) {
        NBResourceManager::Load(resource, true);
        co_await resource->WaitLoadAndDone();
    }
    instance().loadingUI = std::make_shared<UIView>(LoadingPanel);
}

void UIManager::ReportMissing(std::uint32_t panelId) {
    Log::Write(LogLevel::ERROR, "界面ID:{0}不存在", panelId);
}

void UIManager::ReportNoComponent(std::uint32_t panelId) {
    Log::Write(LogLevel::ERROR, "界面ID:{0}挂相关组件", panelId);
}

Routine UIManager::Creating(std::uint32_t panelId, Created done) {
    const ResourcePtr resource = ResourceMgr::m_UIResMgr()->GetResourceById(panelId);
    if (!resource) {
        ReportMissing(panelId);
        co_return;
    }
    // The callbacks may come after this routine is stopped, so they share their flag with it.
    const auto ended = std::make_shared<bool>(false);
    NBResourceManager::Load(
        resource, true, [ended](const AssetPtr&) { *ended = true; },
        [ended](EDownLoadError, const std::string&) { *ended = true; });
    // Either callback ends the loop; if failures did not set the flag, it would wait forever.
    // Res() then tells success from failure.
    while (!*ended) {
        co_await WaitPtr();
    }
    if (!resource->Res()) {
        ReportMissing(panelId);
        co_return;
    }
    // Held as a Ref because the panel may be destroyed during the wait, in which case done is not
    // called.
    const Ref<Entity> panel = instance().Instantiate(*resource->Res(), panelId);
    co_await WaitPtr();
    if (panel && done) {
        done(panel.Get());
    }
}

// Without an application or its parking layer the panel is made with a null parent. An asset that
// is no Template gives a bare entity instead.
Entity& UIManager::Instantiate(const Asset& asset, std::uint32_t panelId) {
    ForgetDestroyed();
    const NBApplication* app = NBUIGlobals::app;
    Entity* parking = app && app->removelayer ? &app->removelayer->GetEntity() : nullptr;
    const auto* panelTemplate = dynamic_cast<const Template*>(&asset);
    Entity& panel = panelTemplate ? panelTemplate->Instantiate(parking) : Entity::Create("panel", parking);
    // Indexing creates the list even when the panel turns out to have no DisplayObject. Readers
    // therefore test for an empty list, and the next ForgetDestroyed removes it; such a panel is
    // known through UIResId alone.
    std::vector<Ref<DisplayObject>>& panels = UIDir[panelId];
    if (auto* node = panel.GetComponent<DisplayObject>()) {
        node->SetUIPanelID(panelId);
        panels.emplace_back(node);
    }
    UIResId[panel.InstanceId()] = {panelId, panel};
    return panel;
}

// Gathers the dead ids first and erases them after each loop, so that no map changes while it is
// being walked.
void UIManager::ForgetDestroyed() {
    std::vector<std::uint32_t> emptied;
    for (auto& [panelId, panels] : UIDir) {
        std::erase_if(panels, [](const Ref<DisplayObject>& panel) { return !panel; });
        if (panels.empty()) {
            emptied.push_back(panelId);
        }
    }
    for (const std::uint32_t panelId : emptied) {
        UIDir.erase(panelId);
    }
    std::vector<int> gone;
    for (const auto& [id, record] : UIResId) {
        if (!record.object) {
            gone.push_back(id);
        }
    }
    for (const int id : gone) {
        UIResId.erase(id);
    }
}

// The id comes from the node, where Instantiate stored it. With the node attached, Load returns at
// once for as long as that panel lives.
UIViewPtr UIView::Create(DisplayObject& node) {
    auto view = std::make_shared<UIView>(node.UIPanelID());
    view->Attach(node);
    return view;
}

void UIView::Load() {
    if (_viewComponet) {
        return;
    }
    // A panel that is gone is made anew, and its signals are passed on again.
    _isLoadDone = false;
    Entity* panel = UIManager::instance().CreateUI(_panelID);
    DisplayObject* node = panel ? panel->GetComponent<DisplayObject>() : nullptr;
    // When no node was made the view stays empty, so the next viewComponet() tries to load again.
    if (node) {
        Attach(*node);
    }
}

DisplayObject* UIView::viewComponet() {
    if (!_viewComponet) {
        Load();
    }
    return _viewComponet.Get();
}

BaseWindow* UIView::viewWindow() {
    return dynamic_cast<BaseWindow*>(viewComponet());
}

BaseWindow* UIView::LoadedWindow() const {
    return dynamic_cast<BaseWindow*>(_viewComponet.Get());
}

void PopupManager::Register(DisplayObjectContainer* app, DisplayObjectContainer* popups) {
    application = app;
    effectTarget = app;
    popupLayer = popups;
}

DisplayObject* PopupManager::ShowPopup(DisplayObject* popup, DisplayObject* /*owner*/, bool /*modal*/,
                                       const std::string& /*centerMode*/) {
    if (!popup || !popupLayer) {
        return popup;
    }
    popupLayer->AddChild(popup);
    // Adding the popup may run code that destroys it, so this is checked before its signal is
    // touched.
    if (!popup->IsDestroyed()) {
        popup->removeToStage().AddListener({this, &PopupManager::OnPopupClosed});
    }
    return popup;
}

DisplayObject* PopupManager::QueuePopup(DisplayObject* popup, DisplayObject* owner, bool modal,
                                        const std::string& centerMode, NBQueuePtr queue) {
    std::make_shared<PopupOper>(popup, owner, modal, centerMode)->Commit(queue ? queue : GetPopQueue());
    return popup;
}

void PopupManager::RemovPopup(DisplayObject* popup) {
    if (popupLayer) {
        popupLayer->RemoveChild(popup);
    }
}

void PopupManager::ClearAllPopup() {
    GetPopQueue()->Halt();
}

// The queue is made on first use, also when ClearAllPopup is the first to ask for it.
const NBQueuePtr& PopupManager::GetPopQueue() {
    if (!m_popupQueue) {
        m_popupQueue = QueueManager::Instance().CreateNBQueue("PopupManager");
    }
    return m_popupQueue;
}

void PopupManager::OnPopupClosed(DisplayObject* popup) {
    // Unsubscribing on each close keeps listeners from piling up when the same popup is shown
    // again.
    popup->removeToStage().RemoveListener({this, &PopupManager::OnPopupClosed});
}

void PopupOper::Execute() {
    Oper::Execute();
    if (!popup) {
        // Nothing to wait for: the queue moves on.
        Result();
        return;
    }
    PopupManager::instance().ShowPopup(popup.Get());
    // Tested again, since the popup may have been destroyed while it was being shown.
    if (popup) {
        popup->removeToStage().AddListener({this, &PopupOper::OnRemoved});
    }
}

// Drops the listener so that a later removal from the stage cannot complete an operation that has
// already ended.
void PopupOper::End() {
    Oper::End();
    if (popup) {
        popup->removeToStage().RemoveListener({this, &PopupOper::OnRemoved});
    }
}

Routine UIPanelOper::PanelClose(std::shared_ptr<UIPanelOper> self) {
    return CompleteNextFrame(std::move(self));
}

std::string UIPanelOper::ToString() const {
    return Format("UIPanelOper m_panelId:{0},m_hidePanelId:{1},completeUIBehavior:{2}", m_panelId, m_hidePanelId,
                  completeUIBehavior);
}

void WaitUIPanelHideOper::OnUIBehavior(std::uint32_t panelId, int behaviour) {
    // With a mask of 6, behaviours 2 and 6 pass, while 3 does not, as 3 & ~6 leaves 1. Behaviour 0
    // has no bits and passes too.
    if (panelId == m_panelId && (behaviour & ~completeUIBehavior) == 0) {
        CoroutineManager::StartCoroutine(CompleteNextFrame(SharedFrom(this)));
    }
}

std::string WaitUIPanelHideOper::ToString() const {
    return Format("WaitUIPanelHideOper m_panelId:{0},completeUIBehavior:{1}", m_panelId, completeUIBehavior);
}

void UIClickOper::Execute() {
    Oper::Execute();
    // The path is resolved only now, so the object need not exist yet when the operation is made.
    // An object given directly is used as it is.
    if (!m_obj && !m_objPath.empty()) {
        m_obj = Entity::Find(m_objPath);
    }
    if (!m_obj) {
        Result();
    }
}

void UIClickOper::OnClick(Entity* object) {
    // Clicks before or after the running step are ignored, and so are clicks on a child of the
    // awaited object.
    if (Step == RUN && object && m_obj.Get() == object) {
        Result();
    }
}

} // namespace Nimbus
