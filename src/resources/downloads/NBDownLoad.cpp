/*
 * Fetches an address into memory and then writes it to a folder, under the name that ends the
 * address. The two kinds of download differ only in their limits and in whether storage is judged,
 * and share one coroutine that sends, waits and saves. The callback carries no result and runs
 * after failures too, so its user has to look at the object's flags.
 */
#include "resources/downloads/NBDownLoad.h"

#include "base/Files.h"
#include "base/Format.h"
#include "framework/log/Log.h"
#include "framework/routines/CoroutineManager.h"
#include "platform/web/WebRequest.h"
#include "resources/downloads/MemoryState.h"

#include <filesystem>

namespace Nimbus {

namespace {

std::string FileNameOf(const std::string& url) {
    return url.substr(url.rfind('/') + 1);
}

bool IsSafeName(const std::string& name) {
    return StaysInsideFolder(name) && name != ".";
}

} // namespace

NBDownLoad::NBDownLoad(std::string url, std::string folder) : m_srcUrl(std::move(url)), m_savePath(std::move(folder)) {
    // Built from `m_srcUrl`, as `url` has been moved from by now. `pack.tar.gz` splits into
    // `pack.tar` and `.gz`.
    const std::filesystem::path name(FileNameOf(m_srcUrl));
    m_fileNameWithoutExt = name.stem().string();
    m_fileExt = name.extension().string();
    m_saveFilePath = Format("{0}/{1}{2}", m_savePath, m_fileNameWithoutExt, m_fileExt);
}

// Only prepares the folder and never calls the callback. An unfit address returns silently here;
// `Fetch` logs it.
void NBDownLoad::StartDownload(Callback /*callback*/) {
    if (m_srcUrl.empty() || m_savePath.empty() || !IsSafeName(FileNameOf(m_srcUrl))) {
        return;
    }
    try {
        CreateDirectory(m_saveFilePath);
    } catch (const std::filesystem::filesystem_error&) {
        // The write fails too, and that is logged and reported to the callback.
    }
}

bool NBDownLoad::HasSafeName() const {
    if (IsSafeName(FileNameOf(m_srcUrl))) {
        return true;
    }
    Log::Write(LogLevel::ERROR, "The address names no file that may be saved: {0}", PrintableUrl(m_srcUrl));
    return false;
}

void NBDownLoad::CreateDirectory(const std::string& filePath) {
    const std::filesystem::path folder = std::filesystem::path(filePath).parent_path();
    if (!filePath.empty() && !folder.empty()) {
        std::filesystem::create_directories(folder);
    }
}

void NBDownLoad::CreatFile(const std::string& filePath, std::string_view bytes) {
    WriteFile(filePath, bytes);
}

// Holds `self` by value, so the object lives until the end even if its user lets go during the
// wait.
Routine NBRequestDownLoad::Fetch(std::shared_ptr<NBRequestDownLoad> self, HttpRequest request, bool checkStorage,
                                 Callback callback) {
    self->m_isSuccess = false;
    if (self->HasSafeName()) {
        const std::shared_ptr<WebRequest> www = WebRequest::Send(std::move(request));
        // The local pointer stays as well, because `Destroy` may clear the member while this
        // waits.
        self->m_request = www;
        self->m_isStartDownload = true;
        co_await www;
        self->m_isStartDownload = false;
        // Judged only now, when the size is known from the bytes held in memory.
        if (checkStorage && !MemoryState::Instance()->JudgeMemoryState(std::ssize(www->Bytes()))) {
            Log::Write(LogLevel::ERROR, "Memory Out");
            self->m_notMemory = true;
        } else if (!www->Error().empty()) {
            Log::Write(LogLevel::ERROR, "Download Error:{0}", www->Error());
        } else {
            try {
                CreatFile(self->m_saveFilePath, www->Bytes());
                self->m_isSuccess = true;
            } catch (const std::exception& error) {
                Log::Write(LogLevel::ERROR, "Download Error:{0}", error.what());
            }
        }
    }
    // Reached on each path, also when the name was refused and nothing was sent.
    if (callback) {
        callback();
    }
}

void NBRequestDownLoad::Start(HttpRequest request, bool checkStorage, Callback callback) {
    // The qualified call picks the base's version; those of the two kinds lead back here.
    NBDownLoad::StartDownload(callback);
    CoroutineManager::StartCoroutine(Fetch(SharedFrom(this), std::move(request), checkStorage, std::move(callback)));
}

// Gives 0 before the start and after `Destroy`.
float NBRequestDownLoad::GetProcess() const {
    return m_request ? m_request->Progress() : 0;
}

std::int64_t NBRequestDownLoad::GetCurrentLength() const {
    return m_request ? std::ssize(m_request->Bytes()) : 0;
}

void NBRequestDownLoad::Destroy() {
    if (m_request) {
        m_request->Abort();
    }
    m_request.reset();
}

// Limits silence, and has the storage judged before the write.
void NBWWWDownLoad::StartDownload(Callback callback) {
    Start({.url = m_srcUrl, .silenceTimeout = SilenceLimit, .maxBytes = MaxWebBytes}, true, std::move(callback));
}

// Sets `timeout` instead and doesn't judge the storage, so a full disk shows as a failed write and
// `m_notMemory` isn't set.
void NBWebRequestDownLoad::StartDownload(Callback callback) {
    Start({.url = m_srcUrl, .timeout = TimeLimit, .maxBytes = MaxWebBytes}, false, std::move(callback));
}

} // namespace Nimbus
