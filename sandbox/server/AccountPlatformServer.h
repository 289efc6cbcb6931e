#pragma once

#include "sandbox/storage/LoopbackServer.h"

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

namespace Nimbus::Sandbox {

/// A stand-in for the account platform's web pages, on the loopback address: it deciphers each body with the shared
/// body key, checks its sign and game id, keeps accounts in memory and answers with enciphered JSON. The tokens that it
/// issues are the ones the stand-in login server lets in for type 700. Any thread.
class AccountPlatformServer final : public LoopbackServer {
public:
    /// Port 0 is any free one. Throws if it cannot listen or the sandbox's keys cannot be read.
    explicit AccountPlatformServer(int port = 0);

    bool IsRegistered(const std::string& account) const;
    /// Whether that token was issued by a login here.
    bool IsIssued(const std::string& token) const;
    /// The pages asked for, in order, by name ("checkEmail"); a body that did not decipher or sign is marked
    /// "(refused) ".
    std::vector<std::string> Pages() const;
    /// Every later request of that page gets this status and message, and nothing changes.
    void AnswerWith(const std::string& page, const std::string& status, const std::string& message);

private:
    using Form = std::map<std::string, std::string>;

    std::string Answer(const std::string& page, const std::string& cipher);
    std::optional<Form> Open(const std::string& cipher) const;
    std::string CheckEmail(const Form& form);
    std::string Register(const Form& form);
    std::string Login(const Form& form);

    std::string m_bodyKey;
    std::string m_appKey;
    std::string m_gameId;
    mutable std::mutex m_mutex;
    std::map<std::string, std::string> m_passwords;
    std::map<std::string, std::uint32_t> m_accountIds;
    std::set<std::string> m_tokens;
    std::map<std::string, std::pair<std::string, std::string>> m_answers;
    std::vector<std::string> m_pages;
};

} // namespace Nimbus::Sandbox
