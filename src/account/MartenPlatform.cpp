#include "account/MartenPlatform.h"

#include "login/sdk/PlatformHelp.h"
#include "login/sdk/PlatformSdkManager.h"
#include "platform/core/Preferences.h"
#include "story/plot/PopupHelper.h"

namespace Nimbus {

namespace {

constexpr char FlagSuffix[] = "_IsNewRegist";
constexpr char IsNew[] = "isNew";
constexpr char NotNew[] = "notNew";

} // namespace

std::string MartenPlatform::GetGameId() {
    PlatformSdkManager* bridge = PlatformHelp::SdkManager();
    return bridge ? bridge->GetGameId() : PlatformSdkManager::Keys().gameId;
}

std::string MartenPlatform::GetAppKey() {
    PlatformSdkManager* bridge = PlatformHelp::SdkManager();
    return bridge ? bridge->GetAppKey() : PlatformSdkManager::Keys().appKey;
}

void MartenPlatform::PopTip(const std::string& text) {
    PopupHelper::FloatWord(text);
}

bool MartenPlatform::GetIsNewRegist(const std::string& account) {
    return Preferences::GetText(account + FlagSuffix) == IsNew;
}

void MartenPlatform::SetIsNewRegist(const std::string& account, bool isNew) {
    Preferences::SetText(account + FlagSuffix, isNew ? IsNew : NotNew);
}

} // namespace Nimbus
