#pragma once

#include "base/Shared.h"
#include "base/Value.h"

#include <memory>
#include <string>

namespace Nimbus {

/// A Java object that the Java side handed out; only the Java side knows what is inside.
class JavaObject : public Shared {};

/// The Java side of the platform SDK, as the engine's Java bridge reaches it. The Android build installs one; on the
/// desktop there is none. Arguments and answers are texts, bools, numbers or `JavaObject`s; a void method or a null
/// object answers nothing. Calls are made on the main thread.
class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    virtual Value GetStaticField(const std::string& className, const std::string& field) = 0;
    virtual Value CallStatic(const std::string& className, const std::string& method, const ValueList& arguments) = 0;
    virtual Value Call(const std::shared_ptr<JavaObject>& object, const std::string& method,
                       const ValueList& arguments) = 0;

    /// Null until one is installed. Installing replaces the last one.
    static JavaBridge* Installed();
    static void Install(std::unique_ptr<JavaBridge> bridge);

    /// Any thread: a callback of the Java side, by method name with one text, for the engine object of that name.
    /// It is delivered at the start of a frame on the main thread, in the order sent.
    static void SendMessage(std::string objectName, std::string method, std::string argument);
    /// Main thread: from now on the engine delivers what has been sent at the start of every frame.
    static void StartDelivery();
    /// Main thread: delivers what has been sent so far.
    static void DeliverMessages();
};

} // namespace Nimbus
