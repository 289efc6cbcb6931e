/*
 * Builds a test engine, on a base fixture of the caller's choice, that keeps what the engine logs
 * and signals. The constructor starts the log and then subscribes, so the vectors fill by
 * themselves while a test steps the engine. The two readers scan the stored log text afterwards
 * and change nothing.
 */
#pragma once

#include "base/Value.h"
#include "config/ModuleSignals.h"
#include "config/PlatformConfig.h"
#include "framework/log/Log.h"
#include "platform/core/Folders.h"
#include "tests/support/engine/EngineTest.h"

#include <string>
#include <vector>

namespace Nimbus {

/// An engine whose client log reaches the engine's console at every level, with the statistics and login signals
/// heard.
template <class Base = EngineTest>
class SdkTestOf : public Base {
protected:
    SdkTestOf() {
        Log::Init(Folders::Writable(), "", Log::defaultLogSystem, 1, 1, LogLevel::DEBUG, eConsole);
        EngineLog::Subscribe({&m_listener, [this](const std::string& message, const std::string&, LogKind) {
                                  lines.push_back(message);
                              }});
        Listen("StatisticsSignal", "RegisterProcess", registerSteps);
        Listen("StatisticsSignal", "StartProcess", startSteps);
        Listen("LoginSignal", "enterGame", enterGames);
    }

    /// The records that the base bridge handed on, as "head {fields}", from its debug lines.
    std::vector<std::string> Records(const std::string& form = "mrStatistics") const {
        // Both markers are taken to follow the start text, and the line to end in the closing
        // brace. For form "f", the line "f:isStore = 1  msgHead = reg  jsonData = {a}" becomes
        // "reg a": 12 and 14 are the lengths of the markers, and 15 also drops the last character.
        std::vector<std::string> records;
        const std::string start = form + ":isStore = ";
        for (const std::string& line : lines) {
            const std::size_t at = line.find(start);
            if (at == line.npos) {
                continue;
            }
            const std::size_t head = line.find("  msgHead = ", at);
            const std::size_t json = line.find("  jsonData = {", head);
            records.push_back(line.substr(head + 12, json - head - 12) + " " +
                              line.substr(json + 14, line.size() - json - 15));
        }
        return records;
    }

    /// Lines that hold that text.
    std::vector<std::string> LinesWith(const std::string& text) const {
        std::vector<std::string> found;
        for (const std::string& line : lines) {
            if (line.find(text) != line.npos) {
                found.push_back(line);
            }
        }
        return found;
    }

    std::vector<std::string> lines;
    std::vector<ValueList> registerSteps;
    std::vector<ValueList> startSteps;
    std::vector<ValueList> enterGames;

private:
    // The callback writes through the reference, so the vector passed in has to outlive the
    // subscription.
    void Listen(const char* module, const char* name, std::vector<ValueList>& heard) {
        ModuleSignals::instance().GetSignal(module, name).AddListener({&m_listener, [&heard](const ValueList& values) {
                                                                           heard.push_back(values);
                                                                       }});
    }

    // Ties the subscriptions to this fixture. As the last member it is destroyed first, before the
    // vectors that the callbacks fill.
    Shared m_listener;
};

using SdkTest = SdkTestOf<>;

/// The values of a signal as texts.
inline std::vector<std::string> Texts(const ValueList& values) {
    std::vector<std::string> texts;
    for (const Value& value : values) {
        texts.push_back(value.ToString());
    }
    return texts;
}

} // namespace Nimbus
