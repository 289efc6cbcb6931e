#pragma once

#include "platform/assets/Bundle.h"
#include "platform/core/FieldValue.h"

#include <functional>
#include <optional>

namespace Nimbus {

struct Bundle::Slot {
    std::shared_ptr<Asset> kept;
    std::weak_ptr<Asset> made;
    /// What a worker has decoded and nobody has taken yet.
    std::optional<FieldValue> prepared;
    bool loading = false;
};

/// The share of loading a bundle's assets that needs no engine: decoding files and parsing JSON. Private to this
/// library.
class BundlePreparation {
public:
    /// A finished asset, or the content of a JSON file.
    static FieldValue Decode(const BundleEntry& entry);

    explicit BundlePreparation(const Bundle& bundle);

    /// On a worker. A damaged entry is passed over; it fails again, with its place, when it is needed.
    void Work(const std::function<void(float progress)>& report);
    void HandTo(Bundle& bundle);

private:
    struct Item {
        std::size_t index;
        std::optional<FieldValue> value;
    };

    Bundle::Entries m_entries;
    std::vector<Item> m_items;
};

} // namespace Nimbus
