/*
 * Turns property updates of fighters into short-lived texts and images over their heads. An update
 * becomes an optional FlowShow, which takes an item from its kind's pool or a copy of the kind's
 * template, is placed at the head point with some scatter, and is handed to a timed routine that
 * recycles it. The pools and the list of created entities refer to the same objects, so both are
 * emptied when the view leaves the stage. The buff counters are independent of the items and are
 * emptied at fight start instead.
 */
#include "battle/hud/FightFlowTextView.h"

#include "battle/flow/FightManage.h"
#include "battle/flow/FightSignal.h"
#include "battle/hud/FightHudContext.h"
#include "battle/hud/FlowItemFollow.h"
#include "battle/model/CharacterInfo.h"
#include "battle/model/FightModes.h"
#include "config/PlatformConfig.h"
#include "engine/objects/NBEngine.h"
#include "engine/scene/SceneCharacter.h"
#include "framework/log/front/LogSystem.h"
#include "framework/util/RandomHelper.h"
#include "helpers/widgets/WidgetHelpers.h"
#include "lua/LuaScriptManager.h"
#include "platform/core/Entity.h"
#include "platform/core/Fields.h"
#include "platform/core/Transform.h"
#include "platform/core/Wait.h"
#include "platform/render/Camera.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/text/Text.h"
#include "resources/pools/NBObjectContainer.h"
#include "ui/content/images/ImageAssets.h"
#include "ui/content/images/NBLanImage.h"
#include "ui/framework/windows/NBApplication.h"
#include "ui/framework/windows/NBUIGlobals.h"
#include "ui/framework/windows/UIDynamicAtlas.h"

namespace Vantor {

using namespace Nimbus;
using Kind = CharacterPropertyUpdateType;

namespace {

constexpr const char* KillPowerSprite = "pz-50";
constexpr const char* KillPowerImages[] = {"Root/KillImg", "Root/PowerImg"};
constexpr const char* DodgeSprite = "doge-0-0";
constexpr const char* BlockSprite = "block-0-0";

/// A random sign times 8 or 9, so that texts of one moment do not cover each other.
float Scatter() {
    const float sign = RandomHelper::NextDouble() > 0.5 ? 1.0f : -1.0f;
    return sign * static_cast<float>(RandomHelper::Next(8, 10));
}

// The script is asked only in debug mode, because && stops at the first false operand.
bool DebugShown() {
    return PlatformConfig::instance().IsDebugModel &&
           LuaScriptManager::instance().GuardedInvoke<bool>("FightTestManager.GetIsFightDebugInfoEnabled");
}

} // namespace

void FightFlowTextView::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Add("NormalLayer", &FightFlowTextView::NormalLayer);
    fields.Add("UpperLayer", &FightFlowTextView::UpperLayer);
    fields.Add("ObjContainer", &FightFlowTextView::ObjContainer);
}

void FightFlowTextView::OnCreated() {
    BaseWindow::OnCreated();
    if (ObjContainer) {
        for (const char* path : KillPowerImages) {
            // The sprite is set once on the container's own KillPower object, before a text is
            // shown, so that the items copied from it need no sprite of their own.
            auto* image = dynamic_cast<Image*>(
                ObjContainer->GetChildComponent(static_cast<int>(FlowItemType::KillPower), path, "NBImage"));
            if (image) {
                UIDynamicAtlas::instance().SetSprite(image, NBLanImage::LanAtlasID, KillPowerSprite);
            }
        }
    }
    gameCamera = Tools::FindCameraForLayer(ELayer::Layer_GameObject);
}

void FightFlowTextView::OnAddStage(DisplayObject* node) {
    BaseWindow::OnAddStage(node);
    isShow = true;
}

void FightFlowTextView::OnRemoveStage(DisplayObject* node) {
    BaseWindow::OnRemoveStage(node);
    isShow = false;
    // The exchange empties the member list before the first Destroy, so the loop works on a
    // private copy. The pools hold the same entities and must be cleared too, or a later text
    // would reuse a destroyed item.
    for (const Ref<Entity>& item : std::exchange(mFlowItemObjs, {})) {
        if (item) {
            item->Destroy();
        }
    }
    mFlowItemTempObjs.clear();
    mFlowItemPools.clear();
}

void FightFlowTextView::OnCharacterPropertyUpdate(CharacterPropertyUpdateInfo info) {
    const FightCharacterPtr fighter = FightHud::FindFighter(info.id);
    const CharacterInfo* model = FightHud::ModelOf(fighter);
    if (!model) {
        return;
    }
    const bool plainMode = FightHud::BattleMode() != FightModes::Imitate;
    switch (info.updateType) {
    case Kind::Blood:
        Show(FlowTexts::HpChange(info.val, info.extra, info.valType, model->ActualProperty().HpMax()), *fighter);
        break;
    case Kind::Power:
        // An unchanged power value shows nothing. The debug flag is looked up only for a valType
        // other than 1 and 2; for those two it is plainly false.
        if (info.val != info.extra) {
            const bool debug = info.valType != 1 && info.valType != 2 && DebugShown();
            Show(FlowTexts::PowerChange(info.val, info.extra, info.valType, debug, FightHud::IsHeroSide(*model)),
                 *fighter);
        }
        break;
    case Kind::Buff:
        // A Buff update uses the shared fields in its own way: val is the buff kind, valType the
        // camp, and extra tells an addition from a removal.
        OnBuffChange(info.val, info.valType, info.extra == FightHud::BuffAdded, *fighter);
        break;
    case Kind::Doge:
    case Kind::Block:
        if (plainMode) {
            Show(FlowShow{FlowItemType::Buff, info.updateType == Kind::Doge ? DodgeSprite : BlockSprite}, *fighter);
        }
        break;
    case Kind::Shield:
        if (plainMode) {
            Show(FlowTexts::ShieldChange(info.val, info.extra), *fighter);
        }
        break;
    default:
        break;
    }
}

// While one buff of a kind and camp shows on any fighter, a second shows no image.
void FightFlowTextView::OnBuffChange(std::uint32_t kind, std::uint32_t camp, bool added,
                                     const NBFightCharacter& fighter) {
    // No key means that this kind and camp have no image, and they are not counted either.
    const std::optional<std::string> key = FlowTexts::BuffKey(kind, camp);
    if (FightHud::BattleMode() == FightModes::Imitate || !key) {
        return;
    }
    int& count = mFlowBuffItems[*key];
    if (!added) {
        // Stops at 0, since a removal can arrive for a buff added before the counters were
        // emptied. At -1 the next addition would only reach 0 and show no image.
        count = count > 0 ? count - 1 : 0;
        return;
    }
    // With additions A and B, A takes the count to 1 and shows the image, B takes it to 2 and
    // shows none. After one removal the count is 1, so another addition is silent too; only a
    // return to 0 makes the next one visible.
    if (++count == 1) {
        Show(FlowShow{FlowItemType::Buff, *key}, fighter);
    }
}

void FightFlowTextView::Show(const std::optional<FlowShow>& show, const NBFightCharacter& fighter) {
    if (show) {
        AddFlowItem(*show, fighter, GetHeadPos(fighter));
    }
}

Vector3 FightFlowTextView::GetHeadPos(const NBFightCharacter& fighter) const {
    const CharacterPtr body = fighter.sc();
    const Transform* head = body ? body->GetSkeleton(ESkeleton::eHeadBlood) : nullptr;
    if (!head) {
        return Vector3(0);
    }
    // Without a game camera the bone's world position is returned unprojected.
    return gameCamera ? gameCamera->WorldToViewport(head->Position()) : head->Position();
}

void FightFlowTextView::AddFlowItem(const FlowShow& show, const NBFightCharacter& fighter, Vector3 headPos) {
    const std::optional<FlowItem> item = GetItemByType(show.kind, fighter);
    if (!item) {
        return;
    }
    Vector3 place(0);
    if (const Entity* pattern = GetFlowItemTemp(show.kind)) {
        const Vector3 offset = pattern->GetTransform().Position();
        // Only x and y come from the head; z is the template's, so a fighter's depth does not move
        // its text in depth.
        place = {headPos.x + offset.x, headPos.y + offset.y, offset.z};
    } else {
        // Reached with a pooled item whose template can no longer be found. The item is still
        // shown, at the scatter alone, because place stays at zero.
        LogSystem::Error("FightFlowTextView GetPosWithType GetFlowItemTemp can not find flowType:{0}",
                         static_cast<int>(show.kind));
    }
    // x draws first: the order of a constructor's arguments is not fixed.
    Vector2 scatter(0);
    scatter.x = Scatter();
    scatter.y = Scatter();
    place.x += scatter.x;
    place.y += scatter.y;
    item->transform->SetLocalPosition(place);
    if (item->follow) {
        // Written on each show, since a reused item's follower still carries the scatter of its
        // previous text.
        item->follow->scatter = scatter;
    }
    item->transform->SetLocalScale(Vector3(1));
    if (show.kind == FlowItemType::Buff) {
        if (const Ref<Image> image = item->img; image && std::holds_alternative<std::string>(show.value)) {
            // The callback captures its own Ref to the image, so it does not depend on this
            // function's locals when it runs.
            UIDynamicAtlas::instance().SetSprite(image.Get(), NBLanImage::LanAtlasID, std::get<std::string>(show.value),
                                                 {image.Get(), [image] { image->SetNativeSize(); }});
        }
    } else if (item->text) {
        const auto* number = std::get_if<std::int64_t>(&show.value);
        // A number goes through SignedText. Anything else has to be a string, as std::get throws
        // on another alternative.
        item->text->SetText(number ? FlowTexts::SignedText(*number) : std::get<std::string>(show.value));
        item->text->SetColor(show.colour);
    }
    StartRoutine(RecycleLater(Ref<FightFlowTextView>(this), show.kind, *item));
}

// Static, with parameters by value: the coroutine frame keeps its own copies of the view's Ref and
// the item across the wait, where a member function would keep a bare this. After the wait isShow
// is tested again, because leaving the stage has already destroyed the items and cleared the
// pools.
Routine FightFlowTextView::RecycleLater(Ref<FightFlowTextView> self, FlowItemType kind, FlowItem item) {
    co_await Seconds(FlowTexts::TipTime(kind));
    if (self && self->isShow && item.gameObject) {
        self->RecycleFlyItem(kind, item);
    }
}

// Takes the longest idle item of the kind, or copies the template when none is idle. It returns
// nothing only when a copy is needed and the template or the layer is missing.
std::optional<FightFlowTextView::FlowItem> FightFlowTextView::GetItemByType(FlowItemType kind,
                                                                            const NBFightCharacter& fighter) {
    std::deque<FlowItem>& pool = mFlowItemPools[kind];
    FlowItem item;
    if (pool.empty()) {
        const Entity* pattern = GetFlowItemTemp(kind);
        const Ref<Transform>& layer = kind == FlowItemType::HPAdd ? UpperLayer : NormalLayer;
        if (!pattern || !layer) {
            return std::nullopt;
        }
        Entity& made = pattern->Copy(&layer->GetEntity());
        item.gameObject = &made;
        item.transform = &made.GetTransform();
        // A template may lack either child; the matching fields then stay empty, and AddFlowItem
        // tests them before use.
        if (Entity* label = made.FindChild("Root/Text")) {
            item.text = label->GetComponent<Text>();
        }
        if (Entity* picture = made.FindChild("Root/Image")) {
            item.img = picture->GetComponent<Image>();
            item.imgAssets = picture->GetComponent<ImageAssets>();
        }
        // One follower for the item's whole life; a reused item only changes its target.
        item.follow = &made.GetOrAddComponent<FlowItemFollow>();
        // Records the entity whether it is later shown or idle, so that OnRemoveStage can also
        // destroy the items still in flight.
        mFlowItemObjs.push_back(item.gameObject);
    } else {
        item = pool.front();
        pool.pop_front();
    }
    if (item.follow) {
        const CharacterPtr body = fighter.sc();
        Transform* head = body ? body->GetSkeleton(ESkeleton::eHeadBlood) : nullptr;
        // Set for new and reused items alike; otherwise a reused one would stay tied to the
        // fighter of its previous text. The target is null when the body or the bone is missing.
        item.follow->target = head;
        item.follow->uiCamera = NBUIGlobals::app ? NBUIGlobals::app->uiCamera : Ref<Camera>();
    }
    item.gameObject->SetActive(true);
    return item;
}

// Finds the kind's template and keeps it under this view at local zero. A failed lookup is not
// cached, so the container is asked again the next time.
Entity* FightFlowTextView::GetFlowItemTemp(FlowItemType kind) {
    if (const auto cached = mFlowItemTempObjs.find(kind); cached != mFlowItemTempObjs.end() && cached->second) {
        return cached->second.Get();
    }
    Entity* pattern = ObjContainer ? ObjContainer->GetObj(static_cast<int>(kind)) : nullptr;
    if (!pattern) {
        return nullptr;
    }
    pattern->SetParent(&GetEntity(), KeepPose::Local);
    pattern->GetTransform().SetLocalPosition(Vector3(0));
    mFlowItemTempObjs[kind] = pattern;
    return pattern;
}

void FightFlowTextView::RecycleFlyItem(FlowItemType kind, const FlowItem& item) {
    std::deque<FlowItem>& pool = mFlowItemPools[kind];
    // The limit counts idle items per kind, not those on screen. If twelve texts of one kind are
    // up at once, the first ten to finish are hidden and kept, and the last two are destroyed.
    if (pool.size() < PoolLimitCount) {
        item.gameObject->SetActive(false);
        pool.push_back(item);
        return;
    }
    // The entity leaves the list before it is destroyed, so that OnRemoveStage does not meet it
    // again.
    std::erase(mFlowItemObjs, item.gameObject);
    item.gameObject->Destroy();
}

std::size_t FightFlowTextView::IdleCount(FlowItemType kind) const {
    // Uses find because operator[] would insert an empty pool and cannot be called on a const map.
    const auto found = mFlowItemPools.find(kind);
    return found == mFlowItemPools.end() ? 0 : found->second.size();
}

int FightFlowTextView::BuffCount(const std::string& key) const {
    const auto found = mFlowBuffItems.find(key);
    return found == mFlowBuffItems.end() ? 0 : found->second;
}

} // namespace Vantor
