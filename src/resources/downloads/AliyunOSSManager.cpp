/*
 * Runs storage requests on threads of their own and brings their results back to the main thread.
 * The public methods pack the transfer and its two outcomes into closures for `Start`, which
 * creates a `Worker`, lists it in `Requests` and starts a coroutine. That coroutine looks once a
 * frame whether the worker is done, then calls one of the outcomes. Workers share ownership of
 * their client, so it outlives its replacement while they need it.
 */
#include "resources/downloads/AliyunOSSManager.h"

#include "base/Files.h"
#include "framework/routines/CoroutineManager.h"
#include "platform/core/Engine.h"
#include "resources/downloads/StorageClient.h"

#include <list>
#include <thread>

namespace Nimbus {

namespace {

using Work = std::function<void(const StorageClient&, const std::atomic<bool>& cancelled)>;

/// The thread of one request. Its destruction cancels and joins it.
class Worker {
public:
    Worker(std::shared_ptr<const StorageClient> client, Work work)
        : m_thread([this, client = std::move(client), work = std::move(work)] { Run(client.get(), work); }) {}
    // The flag is set before the members go, so the join in `m_thread`'s destructor waits for work
    // that has been told to stop. Whoever drops the last reference does that waiting.
    ~Worker() { Cancel(); }

    void Cancel() { m_cancelled = true; }
    bool IsDone() const { return m_done; }
    /// Once it is done.
    const std::exception_ptr& Error() const { return m_error; }

private:
    void Run(const StorageClient* client, const Work& work) {
        // An exception that left the thread's function would end the program, so it is stored for
        // the main thread instead. A missing client takes the same way and reaches the callback as
        // an ordinary failure.
        try {
            if (!client) {
                throw std::runtime_error("The cloud storage has no client: InitAliyunOSS was not called");
            }
            work(*client, m_cancelled);
        } catch (...) {
            m_error = std::current_exception();
        }
        // Set last: a thread that sees it true also sees the finished `m_error` and whatever the
        // work wrote, without a lock.
        m_done = true;
    }

    std::exception_ptr m_error;
    std::atomic<bool> m_cancelled = false;
    std::atomic<bool> m_done = false;
    // Declared last, so that the thread starts when the members it uses exist, and is joined
    // before they are destroyed.
    std::jthread m_thread;
};

/// Requests in flight, so that the engine's end stops them.
struct Requests final : System {
    std::list<std::shared_ptr<Worker>> running;

    void Stop() override {
        // All are cancelled before any reference is dropped, so they wind down side by side rather
        // than one after another.
        for (const auto& worker : running) {
            worker->Cancel();
        }
        running.clear();
    }
};

using Succeeded = std::function<void()>;
using Failed = std::function<void(int code, std::string message)>;

Routine Await(std::shared_ptr<Worker> worker, Succeeded succeeded, Failed failed) {
    while (!worker->IsDone()) {
        co_await NextFrame();
    }
    // Leaves the list before a callback runs. The coroutine's own reference keeps the worker alive
    // for `Error` below.
    Engine::Get<Requests>().running.remove(worker);
    if (!worker->Error()) {
        succeeded();
        co_return;
    }
    int code = AliyunOSSManager::CLIENTEXCEPTION;
    std::string message;
    // Throwing the stored error again lets the handlers sort it by type: an answer from the store
    // becomes code 1, another standard exception code 2.
    try {
        std::rethrow_exception(worker->Error());
    } catch (const StorageServiceError& error) {
        code = AliyunOSSManager::OSSEXCEPTION;
        message = error.what();
    } catch (const std::exception& error) {
        message = error.what();
    }
    failed(code, std::move(message));
}

void Start(std::shared_ptr<const StorageClient> client, Work work, Succeeded succeeded, Failed failed) {
    auto worker = std::make_shared<Worker>(std::move(client), std::move(work));
    // The list and the coroutine each hold a reference; the thread is already running at this
    // point.
    Engine::Get<Requests>().running.push_back(worker);
    CoroutineManager::StartCoroutine(Await(std::move(worker), std::move(succeeded), std::move(failed)));
}

/// A request without a callback reports nothing.
template <class... Args>
void Call(const Delegate<void(Args...)>& callback, auto... arguments) {
    if (callback) {
        callback(std::move(arguments)...);
    }
}

} // namespace

AliyunOSSManager::AliyunOSSManager() = default;
AliyunOSSManager::~AliyunOSSManager() = default;

AliyunOSSManager& AliyunOSSManager::instance() {
    // Created at the first call. The constructor is public, so other managers with a client of
    // their own can exist beside it.
    static AliyunOSSManager shared;
    return shared;
}

void AliyunOSSManager::InitAliyunOSS(std::string accessKeyId, std::string accessKeySecret, std::string endpoint) {
    client =
        std::make_shared<const StorageClient>(std::move(endpoint), std::move(accessKeyId), std::move(accessKeySecret));
}

void AliyunOSSManager::DoesObjectExist(std::string bucketName, std::string fileName, ExistReport dele) {
    // Shared because both closures outlive this method. The worker writes it and the main thread
    // reads it after `IsDone`. A failure reports false as well, so just the code tells an absent
    // object from an unanswered question.
    auto exists = std::make_shared<bool>(false);
    Start(
        client,
        [bucketName, fileName, exists](const StorageClient& storage, const std::atomic<bool>& cancelled) {
            *exists = storage.DoesObjectExist(bucketName, fileName, cancelled);
        },
        [dele, exists, fileName] { Call(dele, SUCCESS, *exists, fileName); },
        [dele](int code, std::string message) { Call(dele, code, false, std::move(message)); });
}

void AliyunOSSManager::PutObjectFromFile(std::string bucketName, std::string uploadFileName, std::string saveFileName,
                                         Report dele) {
    Start(
        client,
        [bucketName, uploadFileName, saveFileName](const StorageClient& storage, const std::atomic<bool>& cancelled) {
            // The object's name goes before the local path here, the reverse of this method's
            // parameters. Success reports the local path, while a download reports the object's
            // name.
            storage.PutObject(bucketName, saveFileName, uploadFileName, cancelled);
        },
        [dele, uploadFileName] { Call(dele, SUCCESS, uploadFileName); },
        [dele](int code, std::string message) { Call(dele, code, std::move(message)); });
}

void AliyunOSSManager::GetObject(std::string bucketName, std::string downloadFileName, std::string saveFileName,
                                 Report dele) {
    Start(
        client,
        [bucketName, downloadFileName, saveFileName](const StorageClient& storage, const std::atomic<bool>& cancelled) {
            // Lives on the worker's stack for the whole transfer, so the callback may hold it by
            // reference. If `GetObject` throws, `Commit` is not reached and the local file is not
            // replaced.
            FileReplacer file(saveFileName);
            storage.GetObject(
                bucketName, downloadFileName, [&file](std::string_view bytes) { file.Write(bytes); }, cancelled);
            file.Commit(FileReplacer::Durability::Process);
        },
        [dele, downloadFileName] { Call(dele, SUCCESS, downloadFileName); },
        [dele](int code, std::string message) { Call(dele, code, std::move(message)); });
}

} // namespace Nimbus
