/*
 * Hands packets built byte by byte straight to the login handlers, with no login server running,
 * and checks what they make of them. The builders at the top write packet bodies, Receive delivers
 * one under its command number, and the results are read from the shared login data, the reported
 * steps, the platform calls and the logs. A second fixture adds an accepted reply and looks at
 * which values end up in the plain preferences and which in the credential file. Several readers
 * empty what they return, so each check sees only what happened since the last one.
 */
#include "login/LoginService.h"
#include "base/Files.h"
#include "config/PlatformConfig.h"
#include "login/CredentialStore.h"
#include "login/LoginData.h"
#include "platform/core/Folders.h"
#include "platform/core/Preferences.h"
#include "tables/records/TextTables.h"
#include "tests/login/LoginFixture.h"
#include "tests/support/tables/TestTables.h"

#include <sys/stat.h>

namespace Nimbus {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr std::uint16_t ServerListCommand = 1070;
constexpr std::uint16_t EnterGameCommand = 1052;
constexpr std::uint16_t OldRolesCommand = 1098;
constexpr std::uint16_t LoginErrorCommand = 1055;

struct Entry {
    std::string show;
    std::string name;
    std::uint8_t status = 1;
};

// Total is the size of the whole list, which may be spread over several packets, while the count
// byte covers the entries of this one. The fixed 4 comes back as the chosen server item.
std::string ServerList(std::int32_t version, std::int32_t total, const std::vector<Entry>& entries) {
    std::string body = Be32(static_cast<std::uint32_t>(version)) + Be32(static_cast<std::uint32_t>(total)) + Be32(4);
    // One byte holds the count, so a packet built here can carry at most 255 entries.
    body += static_cast<char>(entries.size());
    for (const Entry& entry : entries) {
        body += WireText(entry.show) + WireText(entry.name) + static_cast<char>(entry.status) + '\x02';
    }
    return body;
}

// Servers(10, 10) gives s10 to s19. The status runs through 0 to 3, so server 13 has status 1.
std::vector<Entry> Servers(int first, int count) {
    std::vector<Entry> entries;
    for (int index = first; index < first + count; ++index) {
        entries.push_back(
            {"区" + std::to_string(index), "s" + std::to_string(index), static_cast<std::uint8_t>(index % 4)});
    }
    return entries;
}

// Two fields have a double role. In an accepted reply, authorize is the authorisation and address
// the game host; in a refusal, where the account is 0, they carry the refusal code and the text
// for the player.
struct Reply {
    std::uint32_t account = 0;
    std::uint32_t authorize = 0;
    std::int32_t port = 0;
    std::string address;
    std::uint8_t created = 0;
    std::string server;
    std::string title;
    std::string sdkId;
};

std::string EnterReply(const Reply& reply) {
    // The fields must be joined in exactly this order, since the packet carries no names. The '\0'
    // is a real zero byte between the created flag and the texts, not the end of a string.
    return Be32(reply.account) + Be32(reply.authorize) + Be32(static_cast<std::uint32_t>(reply.port)) +
           WireText(reply.address) + static_cast<char>(reply.created) + '\0' + WireText("data") +
           WireText(reply.server) + WireText(reply.title) + WireText(reply.sdkId);
}

class LoginService_ : public LoginTest {
protected:
    LoginData& data = *LoginModel::instance().loginData;
    LoginService& service = LoginService::instance();

    // The service data stays null until a list is complete, so tests assert that it is there
    // before calling this.
    std::vector<int> Indices() const {
        std::vector<int> indices;
        for (const ServerItemPtr& item : data.serviceInfo->serverItemList) {
            indices.push_back(item->nIndex);
        }
        return indices;
    }

    // Returns the descriptions logged for sent login messages, without their prefix, and then
    // clears the whole network log, the other lines included. A second call therefore gives only
    // what was sent in between.
    std::vector<std::string> Descriptions() {
        std::vector<std::string> found;
        for (const std::string& line : networkLog->lines) {
            if (line.starts_with("NetworkHelper SendToLogin  info: ")) {
                found.push_back(line.substr(std::string_view("NetworkHelper SendToLogin  info: ").size()));
            }
        }
        networkLog->lines.clear();
        return found;
    }
};

TEST_F(LoginService_, AListInThreePacketsCompletesOnceWithItsIndicesCountedPerPacket) {
    Preferences::SetText("SERVER_SHOW_NAME", "区13");
    // A starting value that no built entry has, so a change is sure to show. The stored name 区13
    // comes in the second packet with status 1, and the state is taken over before the list is
    // complete.
    data.lastServerState = 7;
    Receive(ServerListCommand, ServerList(0, 25, Servers(0, 10)));
    Receive(ServerListCommand, ServerList(0, 25, Servers(10, 10)));
    // 20 of the 25 entries have arrived, so nothing is published and nobody is told yet.
    EXPECT_EQ(data.serviceInfo, nullptr);
    EXPECT_EQ(Heard("userInfoChanged"), 0);
    EXPECT_EQ(data.lastServerState, 1);

    Receive(ServerListCommand, ServerList(0, 25, Servers(20, 5)));
    ASSERT_NE(data.serviceInfo, nullptr);
    std::vector<int> expected;
    // The index counts within a packet, so it runs 0 to 9 twice and then 0 to 4.
    for (const int count : {10, 10, 5}) {
        for (int index = 0; index < count; ++index) {
            expected.push_back(index);
        }
    }
    EXPECT_THAT(Indices(), ElementsAreArray(expected));
    EXPECT_EQ(data.serviceInfo->serverItemList[24]->strServerName, "s24");
    // This is 10, the count of the earlier packets, neither the 25 of the whole list nor the 5 of
    // the last packet.
    EXPECT_EQ(data.serviceInfo->nTotalServerListNum, 10);
    EXPECT_EQ(data.serviceInfo->nChooseServerItem, 4);
    // Three packets, but a single notice to the listeners, at completion.
    EXPECT_EQ(Heard("userInfoChanged"), 1);
    EXPECT_THAT(TakeSteps(), ElementsAre("R 13 0"));
    EXPECT_THAT(platform.records, IsEmpty());
}

TEST_F(LoginService_, TheScriptsMayAskForTheNextListToOpen) {
    data.openServerList = false;
    Receive(ServerListCommand, ServerList(0, 1, Servers(0, 1)));
    EXPECT_FALSE(data.openServerList);
    // A request for one list only: the next one to arrive turns it into the open flag and clears
    // it.
    data.luaOpenServerList = true;
    Receive(ServerListCommand, ServerList(0, 1, Servers(0, 1)));
    EXPECT_TRUE(data.openServerList);
    EXPECT_FALSE(data.luaOpenServerList);
}

TEST_F(LoginService_, AHalfBuiltListIsDroppedWhenTheListIsAskedForAgain) {
    Receive(ServerListCommand, ServerList(0, 25, Servers(0, 10)));
    // Asking again throws away the ten entries held so far. Had they stayed, the next three would
    // have joined them and s40 would not be the first.
    service.SendToGetServerList();
    Receive(ServerListCommand, ServerList(0, 3, Servers(40, 3)));
    ASSERT_NE(data.serviceInfo, nullptr);
    EXPECT_THAT(Indices(), ElementsAre(0, 1, 2));
    EXPECT_EQ(data.serviceInfo->serverItemList[0]->strServerName, "s40");
    EXPECT_THAT(Descriptions(), ElementsAre("0,3107,nimbus-test,20417"));
}

TEST_F(LoginService_, ANewlyRegisteredListReportsItsVersionAsTheAccount) {
    // A version other than zero marks a new registration. It is reported as the account, and a
    // step is added ahead of the usual one; lists with version 0 leave no platform record.
    Receive(ServerListCommand, ServerList(90417, 1, Servers(0, 1)));
    EXPECT_THAT(TakeSteps(), ElementsAre("R 9 0", "R 13 0"));
    ASSERT_EQ(platform.records.size(), 1u);
    EXPECT_THAT(platform.records[0], HasSubstr("Register {\"accountid\":\"90417\""));
    EXPECT_THAT(platform.records[0], HasSubstr("\"channel\":\"ch-7\",\"client_type\":\"desk-3\""));
    EXPECT_THAT(platform.records[0], HasSubstr("\"client_version\":\"3107\",\"mac\":\"device-5a\""));
}

TEST_F(LoginService_, NewServersComeMostRecentFirst) {
    TestTables tables;
    tables.Add(CfgString{.ID = 502009, .Content = "(新)"});
    // The mark counts wherever it stands in the shown name, in front as well as behind. In order
    // of arrival a, c and d are new, so the result is d, c, a.
    Receive(ServerListCommand, ServerList(0, 4, {{"A(新)", "a"}, {"B", "b"}, {"C(新)", "c"}, {"(新)D", "d"}}));
    ASSERT_NE(data.serviceInfo, nullptr);
    std::vector<std::string> fresh;
    for (const ServerItemPtr& item : data.serviceInfo->newServerItemList) {
        fresh.push_back(item->strServerName);
    }
    EXPECT_THAT(fresh, ElementsAre("d", "c", "a"));
}

TEST_F(LoginService_, APacketThatEndsTooSoonChangesNothing) {
    const auto oldRole = std::make_shared<OldAccount>();
    data.AddOldAccount(oldRole);
    const std::string list = ServerList(0, 2, Servers(0, 2));
    // Cut inside the second entry's status byte: its texts are whole, the byte is not.
    Receive(ServerListCommand, list.substr(0, list.size() - 2));
    Receive(OldRolesCommand, "");
    // The 14 bytes hold the three numbers and the two-byte length of the address, but not its one
    // letter.
    Receive(EnterGameCommand, EnterReply({.account = 7, .authorize = 9, .address = "x"}).substr(0, 14));
    // The transport names the old roles that failed; the list and the reply are told once, by the login's own lines.
    EXPECT_THAT(networkLog->lines, Contains(HasSubstr("1098_0 failed")));
    for (const char* command : {"1070_0 failed", "1052_0 failed"}) {
        EXPECT_THAT(networkLog->lines, Not(Contains(HasSubstr(command))));
    }
    const std::vector<std::string> errors = logs.TakeErrors();
    // The head takes 13 bytes and each entry 12: texts of 4 and 2 bytes with two-byte lengths, and
    // two single bytes. That makes 37, less the 2 cut off.
    EXPECT_THAT(errors, Contains(HasSubstr("A server-list packet (1070) of 35 bytes is cut short")));
    EXPECT_THAT(errors, Contains(HasSubstr("An enter-game reply (1052) of 14 bytes is cut short")));
    // The same object is still in place: an empty packet must not clear the old roles before it
    // has been read.
    EXPECT_EQ(data.GetOldAccountByIndex(0), oldRole);
    EXPECT_EQ(service.GameSeverConnectInfo(), nullptr);

    Receive(ServerListCommand, list);
    ASSERT_NE(data.serviceInfo, nullptr);
    // Exactly two, so the entry that was whole in the cut packet was not kept either.
    EXPECT_EQ(data.serviceInfo->serverItemList.size(), 2u);
}

TEST_F(LoginService_, OldRolesReplaceTheListInMessageOrder) {
    // An entry from before, which the packet must replace: the count below is 2, not 3.
    data.AddOldAccount(std::make_shared<OldAccount>());
    // One byte with the number of roles, then for each the server, the name, the level and the
    // head.
    Receive(OldRolesCommand, std::string("\x02") + WireText("s3") + WireText("甲") + Be32(37) + Be32(1201) +
                                 WireText("s9") + WireText("乙") + Be32(5) + Be32(1302));
    ASSERT_EQ(data.GetOldAccountsCount(), 2);
    const auto second = data.GetOldAccountByIndex(1);
    EXPECT_EQ(second->ServerName, "s9");
    EXPECT_EQ(second->Name, "乙");
    EXPECT_EQ(second->Level, 5);
    EXPECT_EQ(second->Head, 1302);
    EXPECT_EQ(data.GetOldAccountByIndex(0)->Level, 37);
    // An index past the end or below zero gives null instead of failing.
    EXPECT_EQ(data.GetOldAccountByIndex(2), nullptr);
    EXPECT_EQ(data.GetOldAccountByIndex(-1), nullptr);
    EXPECT_EQ(Heard("userInfoChanged"), 1);
}

TEST_F(LoginService_, ARefusalShowsWhatItsCodeCalls) {
    TestTables tables;
    tables.Add(CfgString{.ID = 190061, .Content = "验证失败"});
    struct Case {
        std::uint32_t code;
        std::string text;
        std::vector<std::string> flowed;
        std::vector<std::string> calls;
        std::vector<std::string> steps;
    };
    // Codes 2 and 999 show the fixed table text, whatever the server sent, and log the player out.
    // 1003 and 1007 log out too but show the server's text. The others show only that text, and
    // nothing when it is empty.
    const Case cases[] = {
        {1005, "", {}, {}, {}},
        {1005, "服务器维护", {"服务器维护"}, {}, {}},
        {1, "一", {"一"}, {}, {}},
        {2, "二", {"验证失败"}, {"logout"}, {"R 36 1", "S 82 Login verification failed"}},
        {999, "", {"验证失败"}, {"logout"}, {"R 36 1", "S 82 Login verification failed"}},
        {1000, "千", {"千"}, {}, {}},
        {1003, "封号", {"封号"}, {"logout"}, {"R 36 2", "S 82 封号"}},
        {1007, "冻结", {"冻结"}, {"logout"}, {"R 36 2", "S 82 冻结"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.code);
        Receive(EnterGameCommand, EnterReply({.authorize = test.code, .port = 5, .address = test.text}));
        EXPECT_EQ(Flowed(), test.flowed);
        // Taking the calls out leaves the list empty for the next case, which would otherwise also
        // see these.
        EXPECT_EQ(std::exchange(platform.calls, {}), test.calls);
        EXPECT_EQ(TakeSteps(), test.steps);
        EXPECT_EQ(service.GameSeverConnectInfo()->authorize, test.code);
    }
    EXPECT_EQ(NetworkHelper::Ports().reconnect->GetReconnectFields(), std::nullopt);
    // Each refusal also flows the red text, through windows that this test has none of.
    TakeErrors();
}

TEST_F(LoginService_, ARefusedRegistrationReportsItsPortAsTheAccount) {
    // The account is 0, so the reply is a refusal, yet the created flag still has the registration
    // reported, with the port in the place of the account.
    Receive(EnterGameCommand, EnterReply({.port = 47011, .created = 1}));
    ASSERT_EQ(platform.records.size(), 1u);
    EXPECT_THAT(platform.records[0], HasSubstr("{\"accountid\":\"47011\""));
    EXPECT_THAT(TakeSteps(), ElementsAre("R 9 0"));
    TakeErrors();
}

class AcceptedLogin : public LoginService_ {
protected:
    // Fills in the account and entry word as a request would have, then delivers an accepted
    // reply. What is stored comes from both: account and word from the login data, server names
    // from the reply.
    void Accept(const std::string& account, const std::string& word) {
        data.userInfo()->AccountName = account;
        data.userInfo()->MissionWord = word;
        data.sdkData->SetPassword("sdk-token");
        // Nothing listens there, so the game socket's connection fails.
        Receive(EnterGameCommand, EnterReply({.account = 810001,
                                              .authorize = 0x5eed,
                                              .port = 1,
                                              .address = "127.0.0.1",
                                              .server = "s4",
                                              .title = "区服4",
                                              .sdkId = "sdk-9"}));
    }

    std::string Credentials() const { return ReadFile(Folders::Writable() + "/credentials.json"); }
    std::string Plain() {
        // Saves first, so that the file also holds the values changed in memory.
        Preferences::Save();
        return ReadFile(Folders::Writable() + "/preferences.json");
    }
};

TEST_F(AcceptedLogin, StoresTheAccountWithItsEntryWordProtected) {
    // A word left in the plain preferences. Accepting a login must remove it there, not merely
    // write the new one elsewhere.
    Preferences::SetText("MISSION_WORD", "old-word");
    Accept("trainer", "pw-5581");
    EXPECT_EQ(Preferences::GetText("SERVER_NAME"), "s4");
    EXPECT_EQ(Preferences::GetText("SERVER_SHOW_NAME"), "区服4");
    EXPECT_EQ(Preferences::GetText("ACCOUNT_NAME"), "trainer");
    EXPECT_FALSE(Preferences::Has("MISSION_WORD"));
    EXPECT_EQ(CredentialStore::Get("MISSION_WORD"), "pw-5581");
    EXPECT_EQ(data.GetShowMissionWord(), "pw-5581");
    EXPECT_THAT(Plain(), Not(HasSubstr("pw-5581")));
    EXPECT_THAT(Credentials(), HasSubstr("pw-5581"));
    struct stat status{};
    ASSERT_EQ(stat((Folders::Writable() + "/credentials.json").c_str(), &status), 0);
    // Only the owner may read or write the file. The mask drops the file-type bits that stat
    // returns along with the permissions.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    // No account was stored before this one, which counts as a change of account.
    EXPECT_EQ(Heard("changeAccountClearData"), 1);
    EXPECT_EQ(data.szSDKID(), "sdk-9");
    EXPECT_THAT(platform.calls, ElementsAre("success s4 sdk-9", "fast token 810001"));
    EXPECT_THAT(TakeSteps(), ElementsAre("S 90 "));

    const auto fields = NetworkHelper::Ports().reconnect->GetReconnectFields();
    ASSERT_TRUE(fields);
    EXPECT_EQ(fields->accountId, 810001u);
    EXPECT_EQ(fields->authorization, 0x5eedu);
    EXPECT_EQ(fields->appName, "nimbus-test");
}

TEST_F(AcceptedLogin, AnAccountThatIsItsTokenIsKeptAsACredential) {
    // Marks the token of account 810001 as already sent, so the "fast token" call seen in the
    // previous test is missing from this one.
    Preferences::SetText("IsSendFastLoginToken810001", "1");
    Preferences::SetText("ACCOUNT_NAME", "tok-31");
    Preferences::SetText("SERVER_NAME", "s4");
    // Account and entry word are the same, so the account name is itself a secret and has to move
    // from the preferences to the credentials.
    Accept("tok-31", "tok-31");
    EXPECT_FALSE(Preferences::Has("ACCOUNT_NAME"));
    EXPECT_EQ(CredentialStore::Get("ACCOUNT_NAME"), "tok-31");
    // With the current name empty, the getter must find the stored one, which now lies with the
    // credentials.
    data.userInfo()->AccountName.clear();
    EXPECT_EQ(data.GetShowAccountName(), "tok-31");
    EXPECT_THAT(Plain(), Not(HasSubstr("tok-31")));
    // The stored names are those of this login, read through the same lookup.
    EXPECT_EQ(Heard("changeAccountClearData"), 0);
    EXPECT_THAT(platform.calls, ElementsAre("success s4 sdk-9"));

    // Now the account differs from the word, so it goes back to the preferences. The credential
    // copy has to go, or a lookup could still find the old token as the account.
    Accept("trainer", "tok-31");
    EXPECT_EQ(CredentialStore::Get("ACCOUNT_NAME"), std::nullopt);
    EXPECT_EQ(Preferences::GetText("ACCOUNT_NAME"), "trainer");
    EXPECT_EQ(Heard("changeAccountClearData"), 1);
}

TEST_F(LoginService_, SendDescriptionsMaskEveryCredential) {
    // The word is masked in every description. The account stays readable unless it equals the
    // word or the number is 701: acc-3 differs from its token and is hidden all the same.
    service.SendLogin_Sdk("uid-1", "tok-1", 700, "s1");
    service.SendLogin_Sdk("tok-2", "tok-2", 700, "s1");
    service.SendLogin_Sdk("acc-3", "tok-3", 701, "s2");
    service.SendToEnterGame("trainer", "pw-4", "s3");
    service.SendToEnterGame("pw-5", "pw-5", "s3");
    service.SendToChangeMissionWord("trainer", "pw-6", "pw-7");
    EXPECT_THAT(Descriptions(), ElementsAre("700,uid-1,******,s1", "700,******,******,s1", "701,******,******,s2",
                                            "trainer,******,s3,nimbus-test", "******,******,s3,nimbus-test",
                                            "1,trainer,******,******"));
    for (const char* secret : {"tok-1", "tok-2", "tok-3", "acc-3", "pw-4", "pw-5", "pw-6", "pw-7"}) {
        EXPECT_THAT(AllLogs(), Not(HasSubstr(secret)));
    }
}

TEST_F(LoginService_, ALoginServerErrorFloatsItsText) {
    TestTables tables;
    tables.Add(CfgString{.ID = 502011, .Content = "登录服错误"});
    // The body is not read as the message; the text shown comes from the string table.
    Receive(LoginErrorCommand, "anything");
    EXPECT_THAT(Flowed(), ElementsAre("登录服错误"));
}

TEST_F(LoginService_, TheRulesCountAsAgreedOnAnOfficialServer) {
    // On server type 0 the rules count as agreed even though false is stored. Type 1 goes by the
    // stored value.
    data.SetbAgreeRule(false);
    PlatformConfig::instance().ServerType = 0;
    EXPECT_TRUE(data.bAgreeRule());
    PlatformConfig::instance().ServerType = 1;
    EXPECT_FALSE(data.bAgreeRule());
    data.SetbAgreeRule(true);
    EXPECT_TRUE(data.bAgreeRule());
    PlatformConfig::instance().ServerType = 0;
}

TEST_F(LoginService_, GettersFallBackToTheStoredAccountAndGiveNoneForEmpty) {
    // Member pointers tie a field, its storage key and its getter together, so a single loop can
    // check the same rule for all four.
    struct Case {
        std::string AccountInfo::* field;
        const char* key;
        std::optional<std::string> (LoginData::*getter)() const;
    };
    const Case cases[] = {
        {&AccountInfo::AccountName, LoginData::SAVE_ACCOUNT_NAME, &LoginData::GetShowAccountName},
        {&AccountInfo::MissionWord, LoginData::SAVE_MISSION_WORD, &LoginData::GetShowMissionWord},
        {&AccountInfo::ServerName, LoginData::SAVE_SERVER_NAME, &LoginData::GetShowServerName},
        {&AccountInfo::ServerShowName, LoginData::SAVE_SERVER_SHOW_NAME, &LoginData::GetShowServerShowName},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.key);
        // With neither a current nor a stored value the getter gives no value, not an empty text.
        EXPECT_EQ((data.*test.getter)(), std::nullopt);
        Preferences::SetText(test.key, "stored");
        EXPECT_EQ((data.*test.getter)(), "stored");
        (*data.userInfo()).*test.field = "current";
        // The stored text is still there, so this shows that the current value takes precedence.
        EXPECT_EQ((data.*test.getter)(), "current");
        Preferences::Remove(test.key);
    }
}

} // namespace
} // namespace Nimbus
