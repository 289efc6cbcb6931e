#include "helpers/ReadFileHelper.h"

#include "base/Text.h"
#include "config/ServiceInfo.h"
#include "framework/util/engine/FileHelper.h"
#include "platform/core/EngineLog.h"

namespace Nimbus {

namespace {

/// An unset folder holds nothing: its path would otherwise start at the root of the file system.
bool IsIn(const std::string& folder, const std::string& name) {
    return !folder.empty() && FileHelper::FileExists(folder + "/" + name);
}

} // namespace

std::string ReadFileHelper::LoadData(std::string_view path, bool mIsBinary) {
    if (path.empty()) {
        return {};
    }
    const std::string name = mIsBinary ? ToLower(path) : std::string(path);
    std::string folder = ServiceInfo::persistentDataPathNoHead;
    if (!mIsBinary || !IsIn(folder, name)) {
        folder = ServiceInfo::streamingAssetsPathNoHead;
    }
    if (!IsIn(folder, name)) {
        EngineLog::Error("路径不存在：{0}", name);
        return {};
    }
    return ToValidUtf8(WithoutByteOrderMark(FileHelper::ReadAllBytes(folder + "/" + name)));
}

} // namespace Nimbus
