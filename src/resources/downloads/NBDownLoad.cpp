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

constexpr std::chrono::seconds RequestTimeout{30};

std::string FileNameOf(const std::string& url) {
    return url.substr(url.rfind('/') + 1);
}

bool IsSafeName(const std::string& name) {
    return StaysInsideFolder(name) && name != ".";
}

} // namespace

NBDownLoad::NBDownLoad(std::string url, std::string folder) : m_srcUrl(std::move(url)), m_savePath(std::move(folder)) {
    const std::filesystem::path name(FileNameOf(m_srcUrl));
    m_fileNameWithoutExt = name.stem().string();
    m_fileExt = name.extension().string();
    m_saveFilePath = Format("{0}/{1}{2}", m_savePath, m_fileNameWithoutExt, m_fileExt);
}

void NBDownLoad::StartDownload(Callback /*callback*/) {
    if (!m_srcUrl.empty() && !m_savePath.empty() && IsSafeName(FileNameOf(m_srcUrl))) {
        CreateDirectory(m_saveFilePath);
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

Routine NBDownLoad::FetchWhole(std::shared_ptr<NBDownLoad> self, HttpRequest request, bool checkStorage,
                               std::shared_ptr<WebRequest>* held, Callback callback) {
    if (self->HasSafeName()) {
        const std::shared_ptr<WebRequest> www = WebRequest::Send(std::move(request));
        *held = www;
        self->m_isStartDownload = true;
        co_await www;
        self->m_isStartDownload = false;
        if (checkStorage && !MemoryState::Instance()->JudgeMemoryState(std::ssize(www->Bytes()))) {
            Log::Write(LogLevel::ERROR, "Memory Out");
            self->m_isSuccess = false;
            self->m_notMemory = true;
        } else if (www->Error().empty()) {
            try {
                CreatFile(self->m_saveFilePath, www->Bytes());
                self->m_isSuccess = true;
            } catch (const std::exception& error) {
                Log::Write(LogLevel::ERROR, "Download Error:{0}", error.what());
                self->m_isSuccess = false;
            }
        } else {
            Log::Write(LogLevel::ERROR, "Download Error:{0}", www->Error());
            self->m_isSuccess = false;
        }
    } else {
        self->m_isSuccess = false;
    }
    if (callback) {
        callback();
    }
}

void NBWWWDownLoad::StartDownload(Callback callback) {
    NBDownLoad::StartDownload(callback);
    CoroutineManager::StartCoroutine(
        FetchWhole(SharedFrom(this), HttpRequest{.url = m_srcUrl}, true, &m_www, std::move(callback)));
}

float NBWWWDownLoad::GetProcess() const {
    return m_www ? m_www->Progress() : 0;
}

std::int64_t NBWWWDownLoad::GetCurrentLength() const {
    return m_www ? std::ssize(m_www->Bytes()) : 0;
}

void NBWWWDownLoad::Destroy() {
    if (m_www) {
        m_www->Abort();
    }
    m_www.reset();
}

void NBWebRequestDownLoad::StartDownload(Callback callback) {
    NBDownLoad::StartDownload(callback);
    HttpRequest request{.url = m_srcUrl, .timeout = RequestTimeout};
    CoroutineManager::StartCoroutine(
        FetchWhole(SharedFrom(this), std::move(request), false, &m_webRequest, std::move(callback)));
}

float NBWebRequestDownLoad::GetProcess() const {
    return m_webRequest ? m_webRequest->Progress() : 0;
}

std::int64_t NBWebRequestDownLoad::GetCurrentLength() const {
    return m_webRequest ? std::ssize(m_webRequest->Bytes()) : 0;
}

void NBWebRequestDownLoad::Destroy() {
    if (m_webRequest) {
        m_webRequest->Abort();
    }
    m_webRequest.reset();
}

} // namespace Nimbus
