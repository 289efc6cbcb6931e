#pragma once

#include <string>
#include <string_view>

namespace Nimbus {

// The digests and ciphers that our servers speak. All take and give raw bytes, and throw `std::invalid_argument` for
// input they cannot use.

std::string Md5(std::string_view bytes);
std::string HmacSha1(std::string_view key, std::string_view bytes);
std::string Sha256(std::string_view bytes);
std::string HmacSha256(std::string_view key, std::string_view bytes);

std::string ToBase64(std::string_view bytes);
std::string FromBase64(std::string_view text);

/// DES in CBC mode with PKCS#7 padding. Key and vector are 8 bytes; weak keys are accepted.
std::string DesEncrypt(std::string_view key, std::string_view vector, std::string_view plain);
std::string DesDecrypt(std::string_view key, std::string_view vector, std::string_view cipher);

/// AES-256 in ECB mode with PKCS#7 padding. The key is 32 bytes.
std::string Aes256EcbEncrypt(std::string_view key, std::string_view plain);
std::string Aes256EcbDecrypt(std::string_view key, std::string_view cipher);

} // namespace Nimbus
