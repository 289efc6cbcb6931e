#pragma once

#include <string>

/// Small values that outlast the run, in "preferences.json" in the writable folder. They are read on first use and
/// saved by `Save` and when the engine ends. A key of another type reads as absent. Main thread only.
namespace Nimbus::Preferences {

int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetText(const std::string& key, const std::string& fallback = {});

void SetInt(const std::string& key, int value);
/// Throws for a number that is not finite.
void SetFloat(const std::string& key, float value);
void SetText(const std::string& key, const std::string& value);

bool Has(const std::string& key);
void Remove(const std::string& key);
void RemoveAll();

/// False when the file cannot be written: the failure is logged once, and the values wait in memory to be saved
/// again (`Unsaved`).
bool Save();

} // namespace Nimbus::Preferences
