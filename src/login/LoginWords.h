#pragma once

#include <string>

namespace Nimbus {

/// The two entry words that the login windows treat specially, from the build's keys. Main thread only.
struct LoginWords {
    /// An entry word equal to it starts the developer login. Empty turns that login off: nothing matches it.
    std::string developerPassword;
    /// The entry word of a plain account login.
    std::string accountWord;

    static const LoginWords& Get() { return Instance(); }
    static void Set(LoginWords words) { Instance() = std::move(words); }
    static bool IsDeveloperPassword(const std::string& word) {
        return !Get().developerPassword.empty() && word == Get().developerPassword;
    }

private:
    static LoginWords& Instance() {
        static LoginWords words;
        return words;
    }
};

} // namespace Nimbus
