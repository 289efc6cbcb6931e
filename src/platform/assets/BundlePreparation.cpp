/*
 * Does the slow part of loading a bundle away from the main thread and then stores the results in
 * the bundle's slots. The constructor notes which slots need work, `Work` decodes them one by one,
 * and `HandTo` passes the values on. In between only the shared list of entries is used, so the
 * worker never touches the bundle itself.
 */
#include "platform/assets/BundlePreparation.h"

#include "base/Format.h"
#include "platform/assets/AssetKinds.h"
#include "platform/assets/Json.h"
#include "platform/assets/Model.h"
#include "platform/assets/Texture.h"
#include "platform/core/ThreadPool.h"

namespace Nimbus {

namespace {

std::shared_ptr<Asset> DecodeFile(const BundleEntry& entry) {
    const std::string extension = entry.Extension();
    // Parsed before the kind is chosen, so unreadable options fail for models too, which do not
    // use them.
    const FieldValue options = ParseJson(entry.options);
    if (extension == ".png") {
        const std::shared_ptr<Texture> texture = Texture::FromPng(entry.bytes);
        texture->SetSampling(FieldCodec<TextureSampling>::Decode(options));
        return texture;
    }
    if (extension == ".gltf" || extension == ".glb") {
        return Model::FromGltf(entry.bytes);
    }
    if (const AssetKinds::FileDecoder decode = AssetKinds::FindFile(extension)) {
        return decode(entry.bytes, options);
    }
    throw AssetError(Format("no kind of asset ends in \"{0}\"", extension));
}

} // namespace

FieldValue BundlePreparation::Decode(const BundleEntry& entry) {
    return entry.Extension() == ".json" ? ParseJson(entry.bytes) : FieldValue{DecodeFile(entry)};
}

BundlePreparation::BundlePreparation(const Bundle& bundle) : m_entries(bundle.m_entries) {
    for (std::size_t i = 0; i < bundle.m_slots.size(); ++i) {
        // Skips an entry whose asset is still alive or whose decoded value is still waiting.
        if (bundle.m_slots[i].made.expired() && !bundle.m_slots[i].prepared) {
            m_items.push_back({i});
        }
    }
}

void BundlePreparation::Work(const std::function<void(float progress)>& report) {
    for (std::size_t i = 0; i < m_items.size() && !ThreadPool::IsStopping(); ++i) {
        try {
            m_items[i].value = Decode((*m_entries)[m_items[i].index]);
        } catch (const std::exception&) {
            m_items[i].value.reset();
        }
        // Dividing by one more than the count keeps the share below 1: three items report 0.25,
        // 0.5 and 0.75.
        report(static_cast<float>(i + 1) / static_cast<float>(m_items.size() + 1));
    }
}

void BundlePreparation::HandTo(Bundle& bundle) {
    std::vector<Item> items = std::move(m_items);
    m_entries.reset();
    bundle.RequireOpen();
    for (Item& item : items) {
        // The asset may have been made while the worker ran; then the decoded copy is dropped, so
        // that there is no second one.
        if (bundle.m_slots[item.index].made.expired()) {
            bundle.m_slots[item.index].prepared = std::move(item.value);
        }
    }
}

} // namespace Nimbus
