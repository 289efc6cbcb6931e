#include "bindings/Bindings.h"

#include "bindings/account/AccountBindings.h"
#include "bindings/assets/AssetBindings.h"
#include "bindings/config/ConfigBindings.h"
#include "bindings/explore/ExploreBindings.h"
#include "bindings/fighters/FighterBindings.h"
#include "bindings/fighthud/FightHudBindings.h"
#include "bindings/fightview/FightViewBindings.h"
#include "bindings/flow/FlowBindings.h"
#include "bindings/fog/FogBindings.h"
#include "bindings/framework/FrameworkBindings.h"
#include "bindings/loading/LoadingBindings.h"
#include "bindings/login/LoginBindings.h"
#include "bindings/net/NetBindings.h"
#include "bindings/platform/PlatformBindings.h"
#include "bindings/plot/PlotBindings.h"
#include "bindings/render/RenderBindings.h"
#include "bindings/scene/SceneBindings.h"
#include "bindings/scripting/ScriptingBindings.h"
#include "bindings/sdk/SdkBindings.h"
#include "bindings/services/ServiceBindings.h"
#include "bindings/story/StoryBindings.h"
#include "bindings/tables/TableBindings.h"
#include "bindings/tools/ToolBindings.h"
#include "bindings/ui/UiBindings.h"
#include "bindings/ui3d/Ui3dBindings.h"
#include "bindings/uicontrols/UIControlBindings.h"
#include "bindings/uieffects/UIEffectBindings.h"
#include "bindings/uilists/UIListBindings.h"
#include "bindings/uimessages/UIMessageBindings.h"
#include "bindings/uipictures/UIPictureBindings.h"
#include "bindings/update/UpdateBindings.h"
#include "bindings/widgets/WidgetBindings.h"
#include "bindings/world/WorldBindings.h"

namespace Nimbus {

void BindAll(Lua::Binder& lua) {
    BindConfig(lua);
    BindEngineServices(lua);
    BindLoading(lua);
    BindUpdate(lua);
    BindBattleFlow(lua);
    BindWidgets(lua);
    BindUIControls(lua);
    BindUILists(lua);
    BindUIPictures(lua);
    BindUIEffects(lua);
    BindPlatform(lua);
    BindRender(lua);
    BindScene(lua);
    BindScripting(lua);
    BindFramework(lua);
    BindTables(lua);
    BindFighters(lua);
    BindNet(lua);
    BindAssets(lua);
    BindUi(lua);
    BindUi3d(lua);
    BindLogin(lua);
    BindPlot(lua);
    BindSdk(lua);
    BindAccount(lua);
    BindTools(lua);
    BindUIMessages(lua);
    BindWorldFog(lua);
    BindExplore(lua);
    BindWorld(lua);
    BindFightView(lua);
    BindWorldScenes(lua);
    BindStory(lua);
    BindWorldMovement(lua);
    BindFightHud(lua);
}

} // namespace Nimbus
