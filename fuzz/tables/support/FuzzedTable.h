#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace Nimbus {

class IConfigManager;

enum class FuzzedForm { Text, Binary };

using TableMaker = std::shared_ptr<IConfigManager> (*)();

/// The first byte picks a table and the rest is its file. Whatever loads must come back equal from both writers, or be
/// refused by them; anything else aborts.
void FuzzTable(FuzzedForm form, const std::uint8_t* data, std::size_t size);
/// The same over the given tables only.
void FuzzTable(FuzzedForm form, std::span<const TableMaker> tables, const std::uint8_t* data, std::size_t size);

} // namespace Nimbus
