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
/// issues are the ones the stand-in login server lets in for type 700. SMS and mail codes are the fixed ones below.
/// Any thread.
class AccountPlatformServer final : public LoopbackServer {
public:
    static constexpr char SmsCode[] = "482913";
    static constexpr char MailCode[] = "730516";
    /// Where the SDK bridge's fast-login tokens go, below the same host; it is listed in `Pages` as "fastLogin".
    static constexpr char FastLoginPath[] = "/autologin/token.php";

    /// How a page can be made to fail.
    enum class Failure {
        /// An HTTP error, which the client sees as a transfer error.
        Transport,
        /// A reply that does not decipher; the request changes nothing.
        Garbled,
        /// A login reply of status "0" without "data".
        NoData,
    };

    /// Port 0 is any free one. Throws if it cannot listen or the sandbox's keys cannot be read.
    explicit AccountPlatformServer(int port = 0);
    ~AccountPlatformServer() override { Stop(); }

    bool IsRegistered(const std::string& account) const;
    /// Whether that token was issued by a login here.
    bool IsIssued(const std::string& token) const;
    /// The account's password as the stand-in keeps it; none for an unknown account.
    std::optional<std::string> PasswordOf(const std::string& account) const;
    /// The pages asked for, in order, by name ("checkEmail"); a body that did not decipher or sign is marked
    /// "(refused) ".
    std::vector<std::string> Pages() const;
    /// The `is_new` field of each account login, in order.
    std::vector<std::string> NewFlags() const;
    /// Every later request of that page gets this status and message, and nothing changes.
    void AnswerWith(const std::string& page, const std::string& status, const std::string& message);
    /// Every later request of that page fails so.
    void FailWith(const std::string& page, Failure failure);
    /// Every later request of that page is answered as it was before `AnswerWith` or `FailWith`.
    void AnswerNormally(const std::string& page);

private:
    using Form = std::map<std::string, std::string>;

    /// The reply's plain text, of the page's work when `works`; empty for a refused body.
    std::string Answer(const std::string& page, const std::string& cipher, bool works);
    /// Whether the Base64 of the enciphered fields signs with the application key.
    bool IsSignedFastLogin(const std::string& body) const;
    std::optional<Form> Open(const std::string& cipher, bool signedPage) const;
    std::string Page(const std::string& page, const Form& form);
    std::string IsRegisteredReply(const std::string& account) const;
    std::string Register(const Form& form);
    std::string Login(const Form& form);
    std::string VisitorLogin(const std::string& deviceId);
    std::string Bind(const Form& form);
    std::string SetPassword(const Form& form);
    /// A new account id for the account.
    std::uint32_t Enrol(const std::string& account, const std::string& password);
    std::string IssueToken(const std::string& account, bool isNew);

    std::string m_bodyKey;
    std::string m_appKey;
    std::string m_gameId;
    mutable std::mutex m_mutex;
    std::map<std::string, std::string> m_passwords;
    std::map<std::string, std::uint32_t> m_accountIds;
    /// Issued token to its account.
    std::map<std::string, std::string> m_tokens;
    std::map<std::string, std::pair<std::string, std::string>> m_answers;
    std::map<std::string, Failure> m_failures;
    std::vector<std::string> m_pages;
    std::vector<std::string> m_newFlags;
};

} // namespace Nimbus::Sandbox
