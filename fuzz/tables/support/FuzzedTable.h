#pragma once

#include <cstddef>
#include <cstdint>

namespace Nimbus {

enum class FuzzedForm { Text, Binary };

/// The first byte picks a table and the rest is its file. Whatever loads must come back equal from both writers, or be
/// refused by them; anything else aborts.
void FuzzTable(FuzzedForm form, const std::uint8_t* data, std::size_t size);

} // namespace Nimbus
