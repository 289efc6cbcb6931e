/*
 * Turns the entries of a bundle file into assets on demand and shares each one while it is in use.
 * An entry is decoded, the references in its value are replaced by loaded assets, which may come
 * from other open bundles, and the result goes to the decoder for its type. The background jobs
 * split this into work that can be done ahead and a finishing step that uses the ordinary loading
 * path. An engine system lists the open bundles and counts the depth of references across all of
 * them.
 */
#include "platform/assets/Bundle.h"

#include "base/Files.h"
#include "base/Format.h"
#include "base/ScopeExit.h"
#include "platform/assets/AssetKinds.h"
#include "platform/assets/BundlePreparation.h"
#include "platform/assets/Json.h"
#include "platform/assets/Model.h"
#include "platform/assets/TreeReader.h"
#include "platform/core/Engine.h"
#include "platform/core/Folders.h"

#include <algorithm>

namespace Nimbus {

namespace {

constexpr int MaxReferenceDepth = 32;

class OpenBundles final : public System {
public:
    // Weak, so that being listed does not keep a bundle alive.
    std::vector<std::weak_ptr<Bundle>> bundles;
    int referenceDepth = 0;

    /// Assets go while the systems that serve them are still there.
    void Stop() override {
        // The list is taken out first, so nothing that runs while assets go can alter the one
        // being walked.
        for (const std::weak_ptr<Bundle>& weak : std::exchange(bundles, {})) {
            if (const std::shared_ptr<Bundle> bundle = weak.lock()) {
                bundle->Unload();
            }
        }
    }
};

std::vector<BundleEntry> ReadEntries(const std::string& path, std::size_t offset) {
    return AtPlace(path, [&] { return BundleFile::Read(ReadFile(Folders::ToFilePath(path)), offset); });
}

std::shared_ptr<Asset> MakeAsset(FieldValue value, const std::string& name) {
    // A file decoder's result is an asset already; anything else must be a record that names its
    // type.
    if (const auto* asset = value.If<std::shared_ptr<Asset>>()) {
        return *asset;
    }
    const FieldValue* typeMember = FindMember(value, "type");
    if (!typeMember) {
        throw AssetError("it has no \"type\"");
    }
    // Copied, since erasing the member below destroys the string it was read from.
    const auto type = typeMember->Read<std::string>();
    auto& members = std::get<FieldValue::Record>(value.data);
    std::erase_if(members, [](const FieldValue::Member& member) { return member.name == "type"; });
    if (type == "Template") {
        return ReadTemplate(value, name);
    }
    if (const AssetKinds::DataDecoder decode = AssetKinds::FindData(type)) {
        return decode(members);
    }
    throw AssetError(Format("there is no asset type \"{0}\"", type));
}

class OpenJob final : public BundleRequest {
public:
    OpenJob(std::string path, std::size_t offset) : m_path(std::move(path)), m_offset(offset) {}
    using LoadRequest::Begin;

private:
    void Work() override { m_entries = ReadEntries(m_path, m_offset); }
    // The bundle is made here and not in Work, because listing it changes a table that all bundles
    // share.
    void Finish() override { m_bundle = Bundle::FromEntries(m_path, std::move(m_entries)); }

    std::string m_path;
    std::size_t m_offset;
    std::vector<BundleEntry> m_entries;
};

class LoadAllJob final : public AssetsRequest {
public:
    explicit LoadAllJob(std::shared_ptr<Bundle> bundle) : m_bundle(std::move(bundle)), m_preparation(*m_bundle) {}
    using LoadRequest::Begin;

private:
    void Work() override {
        m_preparation.Work([this](float progress) { ReportProgress(progress); });
    }

    void Finish() override {
        // Moved out so that a finished request no longer holds the bundle, while the local pointer
        // keeps it alive through the loading.
        const std::shared_ptr<Bundle> bundle = std::move(m_bundle);
        m_preparation.HandTo(*bundle);
        m_assets = bundle->LoadAll();
    }

    // Declared before m_preparation, whose initializer reads through it.
    std::shared_ptr<Bundle> m_bundle;
    BundlePreparation m_preparation;
};

} // namespace

// Slot i belongs to entry i. A null m_entries later marks the bundle as unloaded.
Bundle::Bundle(std::string path, std::vector<BundleEntry> entries)
    : m_path(std::move(path)),
      m_entries(std::make_shared<std::vector<BundleEntry>>(std::move(entries))),
      m_slots(m_entries->size()) {}

Bundle::~Bundle() = default;

std::shared_ptr<Bundle> Bundle::Open(const std::string& path, std::size_t offset) {
    return FromEntries(path, ReadEntries(path, offset));
}

std::shared_ptr<BundleRequest> Bundle::OpenInBackground(std::string path, std::size_t offset) {
    const auto job = std::make_shared<OpenJob>(std::move(path), offset);
    job->Begin();
    return job;
}

std::shared_ptr<Bundle> Bundle::FromEntries(std::string path, std::vector<BundleEntry> entries) {
    const std::shared_ptr<Bundle> bundle(new Bundle(std::move(path), std::move(entries)));
    std::vector<std::weak_ptr<Bundle>>& open = Engine::Get<OpenBundles>().bundles;
    // Opening a bundle is also when expired and unloaded ones leave the list.
    std::erase_if(open, [](const std::weak_ptr<Bundle>& weak) { return weak.expired() || !weak.lock()->m_entries; });
    open.push_back(bundle);
    return bundle;
}

// Gives strong pointers in a list of its own, so callers can load while they walk it, even if that
// opens or drops bundles.
std::vector<std::shared_ptr<Bundle>> Bundle::AllOpen() {
    std::vector<std::shared_ptr<Bundle>> all;
    for (const std::weak_ptr<Bundle>& weak : Engine::Get<OpenBundles>().bundles) {
        if (std::shared_ptr<Bundle> bundle = weak.lock(); bundle && bundle->m_entries) {
            all.push_back(std::move(bundle));
        }
    }
    return all;
}

void Bundle::RequireOpen() const {
    if (!m_entries) {
        throw AssetError(m_path + ": the bundle has been unloaded");
    }
}

bool Bundle::HoldsLevels() const {
    return m_entries && std::ranges::any_of(*m_entries, &BundleEntry::isLevel);
}

std::vector<std::shared_ptr<Asset>> Bundle::LoadAll() {
    RequireOpen();
    // A bundle that holds levels gives an empty list and not an error.
    std::vector<std::shared_ptr<Asset>> assets(HoldsLevels() ? 0 : m_slots.size());
    for (std::size_t i = 0; i < assets.size(); ++i) {
        assets[i] = LoadAt(i);
    }
    return assets;
}

std::shared_ptr<AssetsRequest> Bundle::LoadAllInBackground() {
    const auto job = std::make_shared<LoadAllJob>(SharedFrom(this));
    job->Begin();
    return job;
}

std::shared_ptr<Asset> Bundle::Load(const std::string& name) {
    RequireOpen();
    // "car#wheel" loads the model "car" and then looks for its mesh "wheel". The part before the
    // mark has no further mark, so this recurses once.
    if (const std::size_t mark = name.find('#'); mark != std::string::npos) {
        const auto model = std::dynamic_pointer_cast<Model>(Load(name.substr(0, mark)));
        if (std::shared_ptr<Mesh> mesh = model ? model->FindMesh(name.substr(mark + 1)) : nullptr) {
            return mesh;
        }
        throw AssetError(Format("there is no mesh \"{0}\"", name));
    }
    // This bundle comes first, then the others in the order they were opened, so a name held twice
    // is taken from the nearer one.
    if (std::shared_ptr<Asset> asset = LoadIfHeld(name)) {
        return asset;
    }
    for (const std::shared_ptr<Bundle>& other : AllOpen()) {
        if (std::shared_ptr<Asset> asset = other->LoadIfHeld(name)) {
            return asset;
        }
    }
    throw AssetError(Format("no open bundle holds \"{0}\"", name));
}

// The bundle must be open, as m_entries is used unchecked. The first of several entries with the
// same name wins.
std::shared_ptr<Asset> Bundle::LoadIfHeld(const std::string& name) {
    const auto found = std::ranges::find(*m_entries, name, &BundleEntry::name);
    return found == m_entries->end() ? nullptr : LoadAt(found - m_entries->begin());
}

// The slot's weak pointer finds an asset that is still in use after its strong one was dropped, so
// no second copy is made. If making it throws, neither pointer is set and a later call tries
// again.
std::shared_ptr<Asset> Bundle::LoadAt(std::size_t index) {
    std::shared_ptr<Asset> asset = m_slots[index].made.lock();
    if (!asset) {
        const BundleEntry& entry = (*m_entries)[index];
        AtPlace(m_path + ": " + entry.name, [&] {
            asset = MakeAsset(Resolve(index), entry.Stem());
            if (!asset) {
                throw AssetError("its decoder gave nothing");
            }
        });
        if (asset->Name().empty()) {
            asset->SetName(entry.Stem());
        }
        m_slots[index].made = asset;
    }
    // Set for a found asset too, since Release or FreeUnusedAssets may have cleared it.
    m_slots[index].kept = asset;
    return asset;
}

FieldValue Bundle::Resolve(std::size_t index) {
    Slot& slot = m_slots[index];
    int& depth = Engine::Get<OpenBundles>().referenceDepth;
    // The flag catches a circle, as when A refers to B and B to A. The depth limits long chains
    // without one: with 32 entries being resolved, the next one throws.
    if (slot.loading || depth == MaxReferenceDepth) {
        throw AssetError(slot.loading ? "it refers to itself" : "the chain of references is too long");
    }
    slot.loading = true;
    ++depth;
    // Runs on a throw as well; otherwise a failed entry would report a reference to itself from
    // then on.
    const ScopeExit done([&] {
        slot.loading = false;
        --depth;
    });

    FieldValue value =
        slot.prepared ? *std::exchange(slot.prepared, {}) : BundlePreparation::Decode((*m_entries)[index]);
    WalkFields(value, [this](FieldValue& field) {
        const std::string* name = ReferencedAsset(field);
        if (name) {
            // This can come back into Resolve for another entry or another bundle, so references
            // are complete before the decoder sees the value.
            field.data = Load(*name);
        }
        return name != nullptr;
    });
    return value;
}

// Only the bundle's own hold on its assets ends; those held elsewhere live on. Later loads throw
// through RequireOpen.
void Bundle::Unload() {
    m_entries.reset();
    m_slots.clear();
}

void Bundle::Release(const Asset& asset) {
    for (const std::shared_ptr<Bundle>& bundle : AllOpen()) {
        for (Slot& slot : bundle->m_slots) {
            if (slot.kept.get() == &asset) {
                // The weak pointer stays, so a later load still finds the asset if something else
                // holds it.
                slot.kept.reset();
                return;
            }
        }
    }
}

void Bundle::FreeUnusedAssets() {
    for (const std::shared_ptr<Bundle>& bundle : AllOpen()) {
        for (Slot& slot : bundle->m_slots) {
            slot.kept.reset();
            slot.prepared.reset();
        }
    }
}

} // namespace Nimbus
