#include "resources/downloads/NBHttpDownLoad.h"

#include "base/Files.h"
#include "base/Format.h"
#include "framework/log/Log.h"
#include "framework/routines/CoroutineManager.h"
#include "platform/web/Http.h"

#include <filesystem>
#include <fstream>
#include <thread>

namespace Nimbus {

namespace fs = std::filesystem;

/// Runs `Receive` on its own thread. Its destruction cancels and joins it.
class NBHttpDownLoad::Transfer {
public:
    explicit Transfer(NBHttpDownLoad& loader) : m_thread([this, &loader] { Run(loader); }) {}
    ~Transfer() { m_cancelled = true; }

    bool IsDone() const { return m_done; }
    /// Once it is done: empty on success.
    const std::string& Error() const { return m_error; }

private:
    void Run(NBHttpDownLoad& loader) {
        try {
            loader.Receive(m_cancelled);
        } catch (const std::exception& error) {
            m_error = error.what();
        }
        m_done = true;
    }

    std::string m_error;
    std::atomic<bool> m_cancelled = false;
    std::atomic<bool> m_done = false;
    std::jthread m_thread;
};

NBHttpDownLoad::NBHttpDownLoad(std::string url, std::string folder)
    : NBDownLoad(std::move(url), std::move(folder)),
      m_tempSaveFilePath(Format("{0}/{1}{2}", m_savePath, m_fileNameWithoutExt, m_tempFileExt)) {}

NBHttpDownLoad::~NBHttpDownLoad() = default;

void NBHttpDownLoad::StartDownload(Callback callback) {
    NBDownLoad::StartDownload(callback);
    CoroutineManager::StartCoroutine(Fetch(SharedFrom(this), std::move(callback)));
}

float NBHttpDownLoad::GetProcess() const {
    const std::int64_t expected = m_fileLength;
    if (expected < 1) {
        return 0;
    }
    return std::clamp(static_cast<float>(static_cast<double>(m_currentLength) / static_cast<double>(expected)), 0.0f,
                      1.0f);
}

Routine NBHttpDownLoad::Fetch(std::shared_ptr<NBHttpDownLoad> self, Callback callback) {
    self->m_isSuccess = self->HasSafeName();
    if (self->m_isSuccess) {
        self->m_isStartDownload = true;
        const Transfer transfer(*self);
        while (!transfer.IsDone()) {
            co_await NextFrame();
        }
        self->m_isStartDownload = false;
        self->m_isSuccess = transfer.Error().empty();
        if (!self->m_isSuccess) {
            Log::Write(LogLevel::ERROR, "Download Error:{0}", transfer.Error());
        }
    }
    if (callback) {
        callback();
    }
}

void NBHttpDownLoad::Receive(const std::atomic<bool>& cancelled) {
    AppendFile(m_tempSaveFilePath, "");
    if (fs::file_size(m_tempSaveFilePath) >= static_cast<std::uintmax_t>(MaxFileBytes)) {
        // Nothing is left to fetch within the limit.
        fs::resize_file(m_tempSaveFilePath, 0);
    }
    const auto offset = static_cast<std::int64_t>(fs::file_size(m_tempSaveFilePath));
    m_currentLength = offset;
    std::ofstream file;
    std::string refusal;
    HttpReceiver receiver;
    receiver.onHead = [&](const HttpHead& head) {
        const bool resumed = head.status == HttpStatus::PartialContent && head.rangeStart == offset;
        // Another part than the one asked for, or none because the file has changed or was complete before a kill:
        // the next fetch starts again from 0.
        if ((head.status == HttpStatus::PartialContent && !resumed) || head.status == HttpStatus::RangeNotSatisfiable) {
            fs::resize_file(m_tempSaveFilePath, 0);
            refusal = "The server did not send the range asked for: " + PrintableUrl(m_srcUrl);
            return false;
        }
        if (head.status != HttpStatus::Ok && !resumed) {
            return false;
        }
        if (!head.length) {
            refusal = "The server announced no length: " + PrintableUrl(m_srcUrl);
            return false;
        }
        if (!resumed) {
            fs::resize_file(m_tempSaveFilePath, 0);
            m_currentLength = 0;
        }
        m_fileLength = *head.length + m_currentLength;
        file.open(m_tempSaveFilePath, std::ios::binary | std::ios::app);
        return file.is_open();
    };
    receiver.onData = [&](std::string_view bytes) {
        if (!file.write(bytes.data(), std::ssize(bytes)).flush()) {
            throw std::system_error(errno, std::generic_category(), "cannot write " + m_tempSaveFilePath);
        }
        m_currentLength += std::ssize(bytes);
        return m_currentLength < m_fileLength;
    };
    receiver.isCancelled = [&] { return cancelled.load(); };
    const HttpResult result = HttpFetch({.url = m_srcUrl,
                                         .range = offset > 0 ? Format("{0}-", offset) : "",
                                         .silenceTimeout = SilenceLimit,
                                         .maxBytes = MaxFileBytes - offset},
                                        receiver);
    file.close();
    if (!refusal.empty()) {
        throw std::runtime_error(refusal);
    }
    RequireContent(result);
    if (m_currentLength != m_fileLength) {
        throw std::runtime_error(result.error.empty() ? "The file ended early: " + PrintableUrl(m_srcUrl)
                                                      : result.error);
    }
    fs::rename(m_tempSaveFilePath, m_saveFilePath);
}

} // namespace Nimbus
