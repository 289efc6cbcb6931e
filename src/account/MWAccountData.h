#pragma once

#include "account/MWLoginInfo.h"
#include "account/MartenPlatformTools.h"

#include <cstdint>
#include <string>

namespace Nimbus {

/// The login window's state: the chosen password kind and the two code cooldowns.
class MWLoginData final {
public:
    static constexpr std::uint32_t CodeWaitTime = 60;

    MWPasswordType CurPasswordType() const { return m_curPasswordType; }

    MWPasswordType m_curPasswordType = MWPasswordType::kInvalid;
    MWWaiter phoneCodeWaiter{CodeWaitTime};
    MWWaiter mailCodeWaiter{CodeWaitTime};
};

/// The login type chosen in the login-type window, read by the later windows.
class MWLoginTypeData final {
public:
    MWLoginType CurLoginType() const { return m_curLoginType; }

    MWLoginType m_curLoginType = MWLoginType::kInvaild;
};

/// The account typed in the account-entry window.
class MWAccEnterData final {
public:
    void SetPhoneNum(std::string number) { phoneNum = std::move(number); }
    void SetMailNum(std::string address) { mailNum = std::move(address); }

    std::string phoneNum;
    std::string mailNum;
};

/// The registration window's codes and their cooldowns, in whole UTC seconds.
class MWRegistData final {
public:
    static constexpr std::uint32_t CodeWaitTime = 60;

    void SetPhoneCode(std::string code) { phoneCode = std::move(code); }
    void SetMailCode(std::string code) { mailCode = std::move(code); }
    void ResetPhoneCodeGetTime() { phoneCodeNextTime = MartenPlatformTools::GetSysTime() + CodeWaitTime; }
    void ResetMailCodeGetTime() { mailCodeNextTime = MartenPlatformTools::GetSysTime() + CodeWaitTime; }
    void ClearPhoneCodeWaitTime() { phoneCodeNextTime = 0; }
    std::uint32_t GetPhoneCodeWaitTime() const { return WaitTime(phoneCodeNextTime); }
    std::uint32_t GetMailCodeWaitTime() const { return WaitTime(mailCodeNextTime); }

    std::uint32_t phoneCodeNextTime = 0;
    std::uint32_t mailCodeNextTime = 0;
    std::string phoneCode;
    std::string mailCode;

private:
    static std::uint32_t WaitTime(std::uint32_t next) {
        const std::uint32_t now = MartenPlatformTools::GetSysTime();
        return next == 0 || next <= now ? 0 : next - now;
    }
};

/// The change-account window's data; it has none of its own.
class MWChangeAccData final {};

} // namespace Nimbus
