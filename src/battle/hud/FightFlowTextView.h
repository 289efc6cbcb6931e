#pragma once

#include "base/Vector.h"
#include "battle/hud/FlowTexts.h"
#include "battle/view/NBFightCharacter.h"
#include "ui/framework/windows/BaseWindow.h"

#include <deque>
#include <map>

namespace Nimbus {
class Camera;
class Image;
class ImageAssets;
class NBObjectContainer;
class Text;
} // namespace Nimbus

namespace Vantor {

class FlowItemFollow;
struct CharacterPropertyUpdateInfo;

/// Damage, heal, power and shield numbers and the images of dodges, blocks and buffs, floating over the fighters of
/// the shown battle. Items come from one template per kind and are pooled per kind.
class FightFlowTextView final : public Nimbus::BaseWindow {
public:
    static constexpr std::size_t PoolLimitCount = 10;

    struct FlowItem {
        Nimbus::Ref<Nimbus::Entity> gameObject;
        Nimbus::Ref<Nimbus::Transform> transform;
        Nimbus::Ref<Nimbus::Text> text;
        Nimbus::Ref<Nimbus::Image> img;
        Nimbus::Ref<Nimbus::ImageAssets> imgAssets;
        Nimbus::Ref<FlowItemFollow> follow;
    };

    static void Describe(Nimbus::Fields& fields);

    /// Step 0 of a fight empties the buff counters.
    void OnFightInit() { mFlowBuffItems.clear(); }
    void OnCharacterPropertyUpdate(CharacterPropertyUpdateInfo info);
    void AddFlowItem(const FlowShow& show, const NBFightCharacter& fighter, Nimbus::Vector3 headPos);
    /// Viewport point of the fighter's head-bar bone, or (0, 0, 0) without one.
    Nimbus::Vector3 GetHeadPos(const NBFightCharacter& fighter) const;
    void RecycleFlyItem(FlowItemType kind, const FlowItem& item);

    std::size_t IdleCount(FlowItemType kind) const;
    std::size_t CreatedCount() const { return mFlowItemObjs.size(); }
    int BuffCount(const std::string& key) const;

    void OnAddStage(Nimbus::DisplayObject* node) override;
    void OnRemoveStage(Nimbus::DisplayObject* node) override;

    Nimbus::Ref<Nimbus::Transform> NormalLayer;
    Nimbus::Ref<Nimbus::Transform> UpperLayer;
    Nimbus::Ref<Nimbus::NBObjectContainer> ObjContainer;
    Nimbus::Ref<Nimbus::Camera> gameCamera;

protected:
    void OnCreated() override;

private:
    static Nimbus::Routine RecycleLater(Nimbus::Ref<FightFlowTextView> self, FlowItemType kind, FlowItem item);

    void OnBuffChange(std::uint32_t kind, std::uint32_t camp, bool added, const NBFightCharacter& fighter);
    std::optional<FlowItem> GetItemByType(FlowItemType kind, const NBFightCharacter& fighter);
    Nimbus::Entity* GetFlowItemTemp(FlowItemType kind);
    void Show(const std::optional<FlowShow>& show, const NBFightCharacter& fighter);

    std::map<FlowItemType, Nimbus::Ref<Nimbus::Entity>> mFlowItemTempObjs;
    std::map<FlowItemType, std::deque<FlowItem>> mFlowItemPools;
    std::map<std::string, int> mFlowBuffItems;
    std::vector<Nimbus::Ref<Nimbus::Entity>> mFlowItemObjs;
    bool isShow = false;
};

} // namespace Vantor
