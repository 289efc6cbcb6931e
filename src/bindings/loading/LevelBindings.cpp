/*
 * Gives scripts access to level package downloads through tables of static functions and values.
 * BindLevels fills them in two steps, BindDownLoad and then BindHelp. The engine keeps its state
 * in single instances reached by Instance(), and Expose makes their fields look like static
 * members of a table. Lists cross into Lua as copies, so a script that edits one does not alter
 * engine data.
 */
#include "bindings/loading/LoadingBindings.h"
#include "lua/Binder.h"
#include "resources/levels/VersionResourceDownLoad.h"
#include "resources/levels/VersionResourceHandler.h"
#include "resources/levels/VersionResourceHelp.h"

namespace Nimbus {

namespace {

/// A field of the engine's one instance, as a static member of the scripts' table.
template <auto Member, class Owner>
void Expose(Lua::ClassBinder<void>& table, std::string_view name) {
    using Data = std::remove_cvref_t<decltype(Owner::Instance().*Member)>;
    // Member and Owner are template arguments, so neither lambda captures anything, and Instance()
    // is looked up again on each access. The getter returns by value: for a field holding a
    // container, a script must assign the whole changed value back, since editing what it read has
    // no effect on the engine.
    table.StaticProperty(
        name, [] { return Owner::Instance().*Member; }, [](Data value) { Owner::Instance().*Member = value; });
}

// Turns a pointer to a list into a value scripts can own. A null pointer becomes an empty
// optional, while a pointer to an empty list becomes a present but empty vector, so the two cases
// stay distinct.
std::optional<std::vector<std::string>> Copied(const std::vector<std::string>* list) {
    return list ? std::optional(*list) : std::nullopt;
}

void BindDownLoad(Lua::Binder& lua) {
    using Self = VersionResourceDownLoad;
    auto table = lua.Table("VersionResourceDownLoad");
    table.Static("Init", &Self::Init)
        .Static("CleanVersionResourceDownTempData", &Self::CleanVersionResourceDownTempData)
        .Static("GetDownLoadPath", &Self::GetDownLoadPath)
        .Static("CompareVersionAndDownLoad", &Self::CompareVersionAndDownLoad)
        .Static("IsResDownloadQueueExist", &Self::IsResDownloadQueueExist)
        .Static("IsFileExit", &Self::IsFileExit)
        .Static("GetTimeStamp", &Self::GetTimeStamp)
        .Static("ReleaseStaticVariables", &Self::ReleaseStaticVariables);
    // The member pointer selects the field and the string sets its script name; nothing ties the
    // two together, so keep them in step when renaming.
    Expose<&Self::m_resCdn, Self>(table, "m_resCdn");
    Expose<&Self::m_cdnInit, Self>(table, "m_cdnInit");
    Expose<&Self::m_runTime, Self>(table, "m_runTime");
    Expose<&Self::m_statisticsDownOrder, Self>(table, "m_statisticsDownOrder");

    // Script names drop the prefix of the C++ members: SaveTime reads m_saveTime and State reads
    // m_state. Both are read-only.
    lua.Struct<VersionResourceStateInfo>("VersionResourceStateInfo")
        .ReadOnly("SaveTime", &VersionResourceStateInfo::m_saveTime)
        .ReadOnly("State", &VersionResourceStateInfo::m_state);
    // GetAlllLevResList is wrapped in a lambda because the native function returns a pointer,
    // which Copied turns into an optional list.
    lua.Table("VersionResourceHandler")
        .Static("GetResDownloadStatus", &VersionResourceHandler::GetResDownloadStatus)
        .Static("SetResDownloadStatus", &VersionResourceHandler::SetResDownloadStatus)
        .Static("GetAlllLevResList",
                [](int resLevel) { return Copied(VersionResourceHandler::GetAlllLevResList(resLevel)); })
        .Static("GetLevelSumSize", &VersionResourceHandler::GetLevelSumSize);
}

void BindHelp(Lua::Binder& lua) {
    using Self = VersionResourceHelp;
    auto table = lua.Table("VersionResourceHelp");
    // The signal name is converted to std::string once, at registration. CallbackNames and
    // s_modules instead build a new vector on each read, and have no setter.
    table.Constant("DOWNLOAD_OTHER_RES_SIGNAL", std::string(Self::DOWNLOAD_OTHER_RES_SIGNAL))
        .StaticProperty("CallbackNames",
                        [] { return std::vector(Self::CallbackNames.begin(), Self::CallbackNames.end()); })
        .StaticProperty("s_modules", [] { return std::vector(Self::s_modules.begin(), Self::s_modules.end()); })
        .StaticProperty("CurNetworkStatus", &Self::CurNetworkStatus)
        .Static("Init", &Self::Init)
        .Static("InDown", &Self::InDown)
        .Static("GetVersionResourceList", [](int resLevel) { return Copied(Self::GetVersionResourceList(resLevel)); })
        .Static("LoadVersionResource", &Self::LoadVersionResource)
        .Static("DownLoadVersionResources", &Self::DownLoadVersionResources)
        .Static("OnResDownLoadSuccess", &Self::OnResDownLoadSuccess)
        .Static("IsNotReachable", &Self::IsNotReachable)
        .Static("ResTestListener", &Self::ResTestListener)
        .Static("TestDownload", &Self::TestDownload);
    // These fields are writable from scripts as well as readable, and an assignment lands directly
    // in the shared instance with no setter function in between.
    Expose<&Self::DownInBack, Self>(table, "DownInBack");
    Expose<&Self::Over, Self>(table, "Over");
    Expose<&Self::Wait, Self>(table, "Wait");
    Expose<&Self::isSendStatistics, Self>(table, "isSendStatistics");
    Expose<&Self::m_curCount, Self>(table, "m_curCount");
    Expose<&Self::mCurResLevel, Self>(table, "mCurResLevel");
    Expose<&Self::mIsDownload, Self>(table, "mIsDownload");
    Expose<&Self::mCurDownloaded, Self>(table, "mCurDownloaded");
    Expose<&Self::mCurLevelSumSize, Self>(table, "mCurLevelSumSize");
    Expose<&Self::m_banStatisticsDownOrder, Self>(table, "m_banStatisticsDownOrder");
    Expose<&Self::m_instanceID, Self>(table, "m_instanceID");
    Expose<&Self::IsDeleteOldResFile, Self>(table, "IsDeleteOldResFile");
}

} // namespace

void BindLevels(Lua::Binder& lua) {
    BindDownLoad(lua);
    BindHelp(lua);
}

} // namespace Nimbus
