#include "login/sdk/JavaBridge.h"

#include "framework/log/Log.h"
#include "login/sdk/AndroidSdkManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"

#include <deque>
#include <mutex>

namespace Nimbus {

namespace {

struct JavaMessage {
    std::string objectName;
    std::string method;
    std::string argument;
};

std::unique_ptr<JavaBridge> g_installed;
std::mutex g_mutex;
std::deque<JavaMessage> g_messages;

void Deliver(const JavaMessage& message) {
    Entity* target = Entity::Find(message.objectName);
    AndroidSdkManager* receiver = target ? target->GetComponent<AndroidSdkManager>() : nullptr;
    if (!receiver) {
        Log::Write(LogLevel::ERROR, "No receiver of the Java message {0} on \"{1}\"", message.method,
                   message.objectName);
        return;
    }
    try {
        receiver->ReceiveMessage(message.method, message.argument);
    } catch (const std::exception& error) {
        Log::Write(LogLevel::ERROR, "The Java message {0} failed: {1}", message.method, error.what());
    }
}

class JavaMessageDelivery final : public System {
public:
    void Run(Phase phase) override {
        if (phase == Phase::Loading) {
            JavaBridge::DeliverMessages();
        }
    }
};

} // namespace

void JavaBridge::StartDelivery() {
    Engine::Get<JavaMessageDelivery>();
}

JavaBridge* JavaBridge::Installed() {
    return g_installed.get();
}

void JavaBridge::Install(std::unique_ptr<JavaBridge> bridge) {
    g_installed = std::move(bridge);
}

void JavaBridge::SendMessage(std::string objectName, std::string method, std::string argument) {
    const std::scoped_lock lock(g_mutex);
    g_messages.push_back({std::move(objectName), std::move(method), std::move(argument)});
}

void JavaBridge::DeliverMessages() {
    std::deque<JavaMessage> pending;
    {
        const std::scoped_lock lock(g_mutex);
        pending.swap(g_messages);
    }
    // A receiver may send again; that waits for the next frame.
    for (const JavaMessage& message : pending) {
        Deliver(message);
    }
}

} // namespace Nimbus
