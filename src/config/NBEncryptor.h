#pragma once

#include <string>
#include <string_view>

namespace Nimbus {

struct Keys;

struct EncryptInfo {
    static inline std::string EncryptFlag = "=*gsosnz*=";

    /// Empty when the text has no mark.
    std::string EncryptKey;
    std::string EncryptData;
};

/// Masks shipped data against casual reading; it is no cipher. Texts are combined with their key by exclusive or, in
/// UTF-16 units. A bad key or a damaged text throws `std::invalid_argument`. Any thread, once the keys are set.
class NBEncryptor {
public:
    static void SetKeys(const Keys& keys);

    static inline std::string defultEncryptKey;
    /// The bytes of a bundle's prefix that follow the table.
    static constexpr int DefaultEncryptOffset = 5;

    /// Its length and `encryptOffset` add up to the length of a bundle's prefix.
    static inline std::string keyByte;
    static inline int encryptOffset = DefaultEncryptOffset;

    static std::string Encryptor(std::string_view content, std::string_view secretKey);
    static std::string Decrypt(std::string_view content, std::string_view key) { return Encryptor(content, key); }
    static std::string EncryptKey(std::string_view key) { return Encryptor(key, KeyEncryptKey); }
    static std::string DecryptKey(std::string_view content) { return EncryptKey(content); }

    /// With the flag, the text carries a plain mark and its key, which must be 10 units long.
    static std::string Encrypt(std::string_view content, std::string_view key, bool addKeyFlag);
    static EncryptInfo GetEncrypInfo(std::string_view content);
    /// Here the mark is scrambled too, and the key has 1 to 99 units.
    static std::string ProguardEncrypt(std::string_view content, std::string_view key);
    static std::string ProguardDeEncrypt(std::string_view content);
    /// Undoes either marked form, and leaves any other text as it is.
    static std::string DecryptData(std::string_view data);

    static std::string EncryptorByte(std::string content, std::string_view secretKey);

    /// These read the file and write nothing.
    static std::string EncryptFile(const std::string& path, std::string_view key, bool addFlag);
    static std::string EncryptFile(const std::string& path) { return EncryptFile(path, defultEncryptKey, false); }
    static std::string DecryptFile(const std::string& path);
    static std::string EncryptFileByte(const std::string& path);
    static std::string DecryptFileByte(const std::string& path) { return EncryptFileByte(path); }

private:
    static inline std::string KeyEncryptKey;
};

} // namespace Nimbus
