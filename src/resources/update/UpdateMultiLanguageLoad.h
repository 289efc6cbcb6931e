#pragma once

#include "base/Delegate.h"
#include "base/Value.h"
#include "resources/downloads/DownLoadHelper.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Nimbus {

/// Checks that a language's pack (its bundle and string table) is there and current, and fetches what is not. One load
/// runs at a time. At start-up it ends with a callback; in game with the signals of `LANGUAGE_DOWN_NAME_SIGNAL`.
/// Main thread only.
class UpdateMultiLanguageLoad {
public:
    static inline const std::string LANGUAGE_DOWN_NAME_SIGNAL = "DownLoadZlanguageSignal";
    static inline const std::string LANGUAGE_DOWN_FAILE_SIGNAL = "DownLoadZlanguageFaile";
    static inline const std::string LANGUAGE_DOWN_SUCCESS_SIGNAL = "DownLoadZlanguageSuccess";
    static inline const std::string LANGUAGE_DOWN_PROGRES_SIGNAL = "DownLoadZlanguageProgres";
    static inline const std::string LANGUAGE_DOWN_COMPLETE_SIGNAL = "DownLoadZlanguageComplete";
    static inline const std::string CFG_STRING_TXT = "cfgstring.txt";
    static inline const std::string m_resCdn = "android/resource1/";
    static constexpr int MaxRetries = 3;

    /// The installed and the download folder of all packs, each ending in "/".
    static std::string M_LOCAL_RES_PATH();
    static std::string TMP_LOCAL_RES_PATH();

    static void StartLoadLan(const std::string& lan, Action callback, bool isInGame);
    /// Whether the manifest describes the pack and both of its files are there.
    static bool IsLan(const std::string& lan);
    static bool IsLanXml(const std::string& lan);
    static void Init() {}
    /// The first four bytes of the file's MD5 digest, as a little-endian number in decimal; "0" without the file.
    static std::string GetFileHash(const std::string& path);

private:
    struct Description {
        std::string name;
        std::string version;
        std::string md5;
        std::string BundleFile() const;
    };

    static std::optional<Description> LoadXmlData(const std::string& lan);
    static void InitUpdateList(const std::string& lan);
    static std::string GetDownLoadPath();
    static void LoadLan();
    static void Download(bool force);
    static void OnDownLoadCallBack(const DownLoadNode& node);
    static void Finish();
    static void GiveUp();
    static void Raise(const std::string& signal, ValueList arguments);

    /// What one load has reached; each run of the engine starts afresh.
    struct Load {
        std::string mCurDownUrl;
        std::string mCurDownToDir;
        std::string mCurLan;
        bool mCdnInit = true;
        bool mIsInGame = false;
        bool mIsUpdate = true;
        std::string mCurDownResName;
        Action OnUpdateComplete;
        bool IsRepeatDown = false;
        int mRepeatDownLoadNum = 0;
        std::uint32_t mDownProgres = 0;
        std::vector<std::string> mUpLanLists;
        std::map<std::string, Description> dicXmlData;
    };
    static Load& load();
};

} // namespace Nimbus
