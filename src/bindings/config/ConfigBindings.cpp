#include "bindings/config/ConfigBindings.h"

#include "config/AgreementConfig.h"
#include "config/GameConfig.h"
#include "config/LanConfig.h"
#include "config/NBEncryptor.h"
#include "config/PlatformConfig.h"
#include "config/QuitHelper.h"
#include "config/ServiceInfo.h"
#include "lua/Binder.h"

namespace Nimbus {

namespace {

template <class... Types>
void BindValueTypes(Lua::Binder& lua) {
    (lua.Class<NBConfig>("NBConfig")
         .Method("ReadValue", &NBConfig::ReadValue<Types>)
         .Method("WriteValue", &NBConfig::WriteValue<Types>),
     ...);
}

void BindStore(Lua::Binder& lua) {
    lua.Class<NBConfigSignal, SignalSet>("NBConfigSignal").Property("ValueChange", &NBConfigSignal::ValueChange);
    lua.Class<NBConfig>("NBConfig")
        .StaticProperty("instance", &NBConfig::instance)
        .StaticProperty("signal", &NBConfig::signal)
        .Property("IsLoadDone", &NBConfig::IsLoadDone)
        .Method("Load", &NBConfig::Load)
        .Method("Open", &NBConfig::Open)
        .Method("Close", &NBConfig::Close)
        .Method("Flush", &NBConfig::Flush)
        .Method("IsKeyExists", &NBConfig::IsKeyExists)
        .Method("ReadSectionValues", &NBConfig::ReadSectionValues);
    // A script has one kind of number, and a double reads and writes whole ones as they are.
    BindValueTypes<bool, double, std::string, IniBytes, Clock::LocalTime>(lua);
}

void BindPlatformConfig(Lua::Binder& lua) {
    using enum SDKType;
    lua.Flags<SDKType>("SDKType",
                       {{"SDK_NONE", SDK_NONE}, {"SDK_QUARTO", SDK_QUARTO}, {"SDK_THIRD_PARTY", SDK_THIRD_PARTY}});
    lua.Class<PlatformConfig, NBConfig>("PlatformConfig")
        .StaticProperty("instance", []() -> PlatformConfig& { return PlatformConfig::instance(); })
        .Method("LoadConfig", &PlatformConfig::LoadConfig)
        .Property("UpdateMode", &PlatformConfig::UpdateMode, &PlatformConfig::SetUpdateMode)
        .Field("LoginHost", &PlatformConfig::LoginHost)
        .Field("UpdateHost", &PlatformConfig::UpdateHost)
        .Field("WebHost", &PlatformConfig::WebHost)
        .Field("CDNHost", &PlatformConfig::CDNHost)
        .Field("LogHost", &PlatformConfig::LogHost)
        .Field("AutoLoginHost", &PlatformConfig::AutoLoginHost)
        .Field("IsShowButton", &PlatformConfig::IsShowButton)
        .Field("IsDebugModel", &PlatformConfig::IsDebugModel)
        .Field("ServerType", &PlatformConfig::ServerType)
        .Field("AgreementType", &PlatformConfig::AgreementType)
        .Field("AutoAgreement", &PlatformConfig::AutoAgreement)
        .Field("FenbaoPath", &PlatformConfig::FenbaoPath)
        .Field("SDK_TYPE", &PlatformConfig::SDK_TYPE)
        .Field("showLog", &PlatformConfig::showLog)
        .ReadOnly("RemoteHost", &PlatformConfig::RemoteHost)
        .ReadOnly("StsHostLogic", &PlatformConfig::StsHostLogic)
        .ReadOnly("StsHostStartUp", &PlatformConfig::StsHostStartUp)
        .ReadOnly("AutoLoginInterface", &PlatformConfig::AutoLoginInterface)
        .ReadOnly("LogInterface", &PlatformConfig::LogInterface)
        .ReadOnly("BugSendUrl", &PlatformConfig::BugSendUrl)
        .ReadOnly("IsAutoSendLog", &PlatformConfig::IsAutoSendLog)
        .ReadOnly("LogLevel", &PlatformConfig::LogLevel)
        .ReadOnly("LogOption", &PlatformConfig::LogOption)
        .ReadOnly("SpecialOptions", &PlatformConfig::SpecialOptions)
        .ReadOnly("StsAppid", &PlatformConfig::StsAppid)
        .ReadOnly("StsSecret", &PlatformConfig::StsSecret)
        .ReadOnly("StsApiInterface", &PlatformConfig::StsApiInterface)
        .ReadOnly("StsUseInterface", &PlatformConfig::StsUseInterface)
        .ReadOnly("SDKName", &PlatformConfig::SDKName)
        .ReadOnly("SDKChannelID", &PlatformConfig::SDKChannelID)
        .ReadOnly("SDKCmpType", &PlatformConfig::SDKCmpType)
        .ReadOnly("SDKExtData", &PlatformConfig::SDKExtData);
}

void BindGameConfig(Lua::Binder& lua) {
    lua.Class<GameConfig, NBConfig>("GameConfig")
        .StaticProperty("instance", []() -> GameConfig& { return GameConfig::instance(); })
        .Constant("RESVERSION_CONFIG_FILE", std::string(GameConfig::RESVERSION_CONFIG_FILE))
        .Constant("RESVERSION_CONFIG", std::string(GameConfig::RESVERSION_CONFIG))
        .Constant("NEWRESVERSION_CONFIG_FILE", std::string(GameConfig::NEWRESVERSION_CONFIG_FILE))
        .Method("Init", &GameConfig::Init)
        .Method("AddListeners", &GameConfig::AddListeners)
        .Method("LoadGameConfig", &GameConfig::LoadGameConfig)
        .Method("LoadOtherConfig", &GameConfig::LoadOtherConfig)
        .Method("LoadGameSaveCfg", &GameConfig::LoadGameSaveCfg)
        .Method("NewResVersionConfig", &GameConfig::NewResVersionConfig)
        .Method("DeleteModuleFile", &GameConfig::DeleteModuleFile)
        .Method("FormatKey", [](GameConfig&, const std::string& key) { return GameConfig::FormatKey(key); })
        .ReadOnly("ShowVer", &GameConfig::ShowVer)
        .ReadOnly("CodeVer", &GameConfig::CodeVer)
        .ReadOnly("ResVer", &GameConfig::ResVer)
        .ReadOnly("HasExpansion", &GameConfig::HasExpansion)
        .ReadOnly("ExpansionFile", &GameConfig::ExpansionFile)
        .ReadOnly("ZipFile", &GameConfig::ZipFile)
        .Property("RealResVer", &GameConfig::RealResVer,
                  [](GameConfig& self, int version) { self.SetRealResVer(version); })
        .Property("IsOpenBgMusic", &GameConfig::IsOpenBgMusic, &GameConfig::SetIsOpenBgMusic)
        .Property("BgMusicVolume", &GameConfig::BgMusicVolume, &GameConfig::SetBgMusicVolume)
        .Property("IsOpenSound", &GameConfig::IsOpenSound, &GameConfig::SetIsOpenSound)
        .Property("SoundVolume", &GameConfig::SoundVolume, &GameConfig::SetSoundVolume)
        .Property("IsOpenBgBattleAni", &GameConfig::IsOpenBgBattleAni, &GameConfig::SetIsOpenBgBattleAni)
        .Property("CompareNotes", &GameConfig::CompareNotes, &GameConfig::SetCompareNotes)
        .Property("ScreenPersonCount", &GameConfig::ScreenPersonCount, &GameConfig::SetScreenPersonCount)
        .Property("SpecialEffectsQuality", &GameConfig::SpecialEffectsQuality, &GameConfig::SetSpecialEffectsQuality)
        .Property("GameCheckMode", &GameConfig::GameCheckMode, &GameConfig::SetGameCheckMode);
}

void BindTexts(Lua::Binder& lua) {
    lua.Class<LanConfig, NBConfig>("LanConfig")
        .StaticProperty("instance", []() -> LanConfig& { return LanConfig::instance(); })
        .Property("CurLanguage", &LanConfig::CurLanguage, &LanConfig::SetCurLanguage)
        .Method("Init", &LanConfig::Init)
        .Method("LoadConfig", &LanConfig::LoadConfig)
        .Method("InitLocalDefaultLan", &LanConfig::InitLocalDefaultLan)
        .Method("ChangeLanResource", &LanConfig::ChangeLanResource);
    lua.Class<UpdateContentConfig, NBConfig>("UpdateContentConfig")
        .StaticProperty("instance", []() -> UpdateContentConfig& { return UpdateContentConfig::instance(); })
        .Method("LoadConfig", &UpdateContentConfig::LoadConfig)
        .Method("GetStaticUpdateContent", &UpdateContentConfig::GetStaticUpdateContent)
        .Method("GetRollUpdateContent", &UpdateContentConfig::GetRollUpdateContent);
    lua.Class<AgreementConfig, NBConfig>("AgreementConfig")
        .StaticProperty("instance", []() -> AgreementConfig& { return AgreementConfig::instance(); })
        .Method("LoadConfig", &AgreementConfig::LoadConfig)
        .Method("GetUserAgreementContent", &AgreementConfig::GetUserAgreementContent)
        .Method("GetPrivacyAgreementContent", &AgreementConfig::GetPrivacyAgreementContent)
        .ReadOnly("UserKeyStart", &AgreementConfig::UserKeyStart)
        .ReadOnly("UserKeyEnd", &AgreementConfig::UserKeyEnd)
        .ReadOnly("PrivacyKeyStart", &AgreementConfig::PrivacyKeyStart)
        .ReadOnly("PrivacyKeyEnd", &AgreementConfig::PrivacyKeyEnd);
}

void BindServiceInfo(Lua::Binder& lua) {
    lua.Table("ServiceInfo")
        .StaticField("RunModePrefab", &ServiceInfo::RunModePrefab)
        .StaticField("RunModeScene", &ServiceInfo::RunModeScene)
        .StaticField("RunModeUIRes", &ServiceInfo::RunModeUIRes)
        .StaticField("RunModeLan", &ServiceInfo::RunModeLan)
        .StaticField("RunModeConfig", &ServiceInfo::RunModeConfig)
        .StaticField("RunModeAudio", &ServiceInfo::RunModeAudio)
        .StaticField("RunModeAnimation", &ServiceInfo::RunModeAnimation)
        .StaticField("RunModeLua", &ServiceInfo::RunModeLua)
        .StaticField("RunBattleThread", &ServiceInfo::RunBattleThread)
        .StaticField("editResPath", &ServiceInfo::editResPath)
        .StaticField("resRootPath", &ServiceInfo::resRootPath)
        .StaticField("resRootPathNoHead", &ServiceInfo::resRootPathNoHead)
        .StaticField("streamingAssetsPath", &ServiceInfo::streamingAssetsPath)
        .StaticField("streamingAssetsPathNoHead", &ServiceInfo::streamingAssetsPathNoHead)
        .StaticField("persistentDataPath", &ServiceInfo::persistentDataPath)
        .StaticField("persistentDataPathNoHead", &ServiceInfo::persistentDataPathNoHead)
        .StaticField("ScreenHeight", &ServiceInfo::ScreenHeight)
        .StaticField("ScreenWidth", &ServiceInfo::ScreenWidth)
        .StaticField("isDebug", &ServiceInfo::isDebug)
        .StaticField("ApacheServer", &ServiceInfo::ApacheServer)
        .StaticField("LoginServer", &ServiceInfo::LoginServer)
        .StaticField("UpdateServer", &ServiceInfo::UpdateServer)
        .StaticField("LogServer", &ServiceInfo::LogServer)
        .StaticField("RunMode", &ServiceInfo::RunMode)
        .StaticField("UpdateMode", &ServiceInfo::UpdateMode)
        .StaticField("FenBaoMode", &ServiceInfo::FenBaoMode)
        .StaticField("CheckMode", &ServiceInfo::CheckMode)
        .StaticField("FenBaoUrl", &ServiceInfo::FenBaoUrl)
        .StaticField("OldZipName", &ServiceInfo::OldZipName)
        .StaticField("ShowVersion", &ServiceInfo::ShowVersion)
        .StaticField("UpdateContent", &ServiceInfo::UpdateContent)
        .StaticField("IsBigVer", &ServiceInfo::IsBigVer)
        .StaticField("Version", &ServiceInfo::Version)
        .StaticField("CurVer", &ServiceInfo::CurVer)
        .StaticField("CLIENT_VER", &ServiceInfo::CLIENT_VER)
        .Static("ClientTime2ServerTimeMs", &ServiceInfo::ClientTime2ServerTimeMs)
        .Static("ServerTime2ClientTimeMs", &ServiceInfo::ServerTime2ClientTimeMs)
        .Static("GetServerTimeMs", &ServiceInfo::GetServerTimeMs)
        .Static("GetTimeFromStamp", &ServiceInfo::GetTimeFromStamp)
        .StaticProperty("CurrentServerTimeSec", &ServiceInfo::CurrentServerTimeSec)
        .StaticProperty("CurrentServerDateTime", &ServiceInfo::CurrentServerDateTime)
        .StaticProperty("CurrentServerDataTimeStr", &ServiceInfo::CurrentServerDataTimeStr)
        .StaticProperty("Language", &ServiceInfo::Language)
        .StaticProperty("TimeZoneOffset", [] { return ServiceInfo::TimeZoneOffset().count(); });
    lua.Table("QuitHelper")
        .StaticField("IsWantsToQuit", &QuitHelper::IsWantsToQuit)
        .Static("WantsToQuit", &QuitHelper::WantsToQuit);
}

void BindScrambler(Lua::Binder& lua) {
    lua.Struct<EncryptInfo>("EncryptInfo")
        .StaticField("EncryptFlag", &EncryptInfo::EncryptFlag)
        .Field("EncryptKey", &EncryptInfo::EncryptKey)
        .Field("EncryptData", &EncryptInfo::EncryptData);
    lua.Table("NBEncryptor")
        .StaticField("defultEncryptKey", &NBEncryptor::defultEncryptKey)
        .StaticField("keyByte", &NBEncryptor::keyByte)
        .StaticField("encryptOffset", &NBEncryptor::encryptOffset)
        .Static("Encryptor", &NBEncryptor::Encryptor)
        .Static("Decrypt", &NBEncryptor::Decrypt)
        .Static("EncryptKey", &NBEncryptor::EncryptKey)
        .Static("DecryptKey", &NBEncryptor::DecryptKey)
        .Static("Encrypt", &NBEncryptor::Encrypt)
        .Static("GetEncrypInfo", &NBEncryptor::GetEncrypInfo)
        .Static("ProguardEncrypt", &NBEncryptor::ProguardEncrypt)
        .Static("ProguardDeEncrypt", &NBEncryptor::ProguardDeEncrypt)
        .Static("DecryptData", &NBEncryptor::DecryptData)
        .Static("EncryptorByte", &NBEncryptor::EncryptorByte)
        .Static("DecryptFile", &NBEncryptor::DecryptFile)
        .Static("EncryptFileByte", &NBEncryptor::EncryptFileByte)
        .Static("DecryptFileByte", &NBEncryptor::DecryptFileByte)
        .Static("EncryptFile", Lua::Overload<const std::string&>(&NBEncryptor::EncryptFile))
        .Static("EncryptFile", Lua::Overload<const std::string&, std::string_view, bool>(&NBEncryptor::EncryptFile));
}

} // namespace

void BindConfig(Lua::Binder& lua) {
    BindStore(lua);
    BindPlatformConfig(lua);
    BindGameConfig(lua);
    BindTexts(lua);
    BindServiceInfo(lua);
    BindScrambler(lua);
}

} // namespace Nimbus
