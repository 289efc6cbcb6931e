#pragma once

#include <optional>
#include <string>

/// The desktop's protected storage for credentials: "credentials.json" in the writable folder, which only its owner
/// may read. It protects only as far as the file's mode does. Main thread only.
namespace Nimbus::CredentialStore {

std::optional<std::string> Get(const std::string& key);
/// Written through at once. When the file cannot be written, the value is kept in memory and written again until it
/// is (`Unsaved`), and this gives false.
bool Set(const std::string& key, const std::string& value);
void Remove(const std::string& key);

/// The protected value if there is one, else the plain preference; empty when neither is set.
std::string Lookup(const std::string& key);
/// Into the protected storage; the plain preference of the key goes only once the file holds it.
bool Protect(const std::string& key, const std::string& value);

} // namespace Nimbus::CredentialStore
