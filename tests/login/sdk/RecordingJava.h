#pragma once

#include "login/sdk/JavaBridge.h"

#include <map>
#include <string>
#include <vector>

namespace Nimbus {

/// A Java side that writes every call down as "Class.method(a,b)" and answers from a table by method name.
class RecordingJava final : public JavaBridge {
public:
    /// Installs one and gives it back; it lives until the next is installed.
    static RecordingJava& Install() {
        auto made = std::make_unique<RecordingJava>();
        RecordingJava& java = *made;
        JavaBridge::Install(std::move(made));
        return java;
    }

    Value GetStaticField(const std::string& className, const std::string& field) override {
        calls.push_back(className + "." + field);
        return activity;
    }

    Value CallStatic(const std::string& className, const std::string& method, const ValueList& arguments) override {
        calls.push_back(Short(className) + "." + method + "(" + Join(arguments) + ")");
        const auto answer = answers.find(method);
        return answer == answers.end() ? Value() : answer->second;
    }

    Value Call(const std::shared_ptr<JavaObject>& object, const std::string& method,
               const ValueList& arguments) override {
        calls.push_back((object == activity ? "activity." : "object.") + method + "(" + Join(arguments) + ")");
        const auto answer = answers.find(method);
        return answer == answers.end() ? Value() : answer->second;
    }

    /// The calls on that class's short name, such as "SdkManager".
    std::vector<std::string> CallsOn(const std::string& name) const {
        std::vector<std::string> found;
        for (const std::string& call : calls) {
            if (call.starts_with(name + ".")) {
                found.push_back(call.substr(name.size() + 1));
            }
        }
        return found;
    }

    std::shared_ptr<JavaObject> activity = std::make_shared<JavaObject>();
    std::map<std::string, Value> answers;
    std::vector<std::string> calls;

private:
    static std::string Short(const std::string& className) { return className.substr(className.rfind('.') + 1); }

    static std::string Join(const ValueList& arguments) {
        std::string joined;
        for (const Value& argument : arguments) {
            joined += (joined.empty() ? "" : ",") + argument.ToString();
        }
        return joined;
    }
};

} // namespace Nimbus
