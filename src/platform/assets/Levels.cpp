/*
 * Finds a level among the bundles, reads it into a template and puts its entities in place of the
 * current level's. `LoadNow` does this in one call. `Load` spreads it over a `LevelJob`, which
 * finds the bundle when it is made, prepares it on a worker, and reads and enters the level in
 * `Finish`. Both ways end in `Enter`, which alone changes the active name and calls the listeners,
 * both kept in `LevelState`.
 */
#include "platform/assets/Levels.h"

#include "base/Text.h"
#include "platform/assets/BuiltIn.h"
#include "platform/assets/BundlePreparation.h"
#include "platform/assets/Json.h"
#include "platform/assets/TreeReader.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineLog.h"

#include <algorithm>

namespace Nimbus {

namespace {

struct LevelState final : System {
    std::string active;
    std::vector<Levels::Listener> listeners;
};

void Enter(const Template& level) {
    LevelState& state = Engine::Get<LevelState>();
    const std::string name = level.Root().Name();
    // The old level goes while the new entities still belong to the template, so that they are not
    // destroyed with it. The name is set before they are released, so that whatever runs during
    // the release already sees it in `Active`.
    Engine::Current().DestroyLevel();
    state.active = name;
    level.Root().ReleaseChildren();
    // The loop runs over a copy, because a listener may add or remove others. The count skips one
    // that an earlier listener has just removed; one that is added now waits for the next level.
    for (const Levels::Listener& listener : std::vector(state.listeners)) {
        if (std::ranges::count(state.listeners, listener) > 0) {
            Guarded([&] { listener(name); });
        }
    }
}

} // namespace

/// One level of one bundle.
class LevelLoader {
public:
    /// Throws if there is no such level.
    explicit LevelLoader(const std::string& name) {
        // Newest first: that is the bundle that was opened for this load.
        const std::vector<std::shared_ptr<Bundle>> open = Bundle::AllOpen();
        // More than a test: `Locate` also stores the bundle and the index that it finds. The
        // built-in bundle is opened only when no open one holds the level.
        const auto holdsIt = [&](const std::shared_ptr<Bundle>& bundle) { return Locate(bundle, name); };
        if (std::none_of(open.rbegin(), open.rend(), holdsIt) && !holdsIt(BuiltIn::OpenBundle(name))) {
            throw AssetError(Format("there is no level \"{0}\"", name));
        }
    }

    Bundle& GetBundle() const { return *m_bundle; }

    std::shared_ptr<Template> Read() const {
        const BundleEntry& entry = (*m_bundle->m_entries)[m_index];
        return AtPlace(m_bundle->Path() + ": " + entry.name, [&] {
            const FieldValue level = m_bundle->Resolve(m_index);
            const FieldValue* objects = FindMember(level, "objects");
            if (!objects) {
                throw AssetError("it has no \"objects\"");
            }
            return ReadLevel(*objects, entry.Stem());
        });
    }

private:
    bool Locate(const std::shared_ptr<Bundle>& bundle, const std::string& name) {
        // A null bundle holds nothing. The index counts slots and entries alike.
        for (std::size_t i = 0; bundle && i < bundle->m_slots.size(); ++i) {
            const BundleEntry& entry = (*bundle->m_entries)[i];
            if (entry.isLevel && EqualsIgnoreCase(entry.Stem(), name)) {
                m_bundle = bundle;
                m_index = i;
                return true;
            }
        }
        return false;
    }

    std::shared_ptr<Bundle> m_bundle;
    std::size_t m_index = 0;
};

namespace {

class LevelJob final : public LoadRequest {
public:
    explicit LevelJob(const std::string& name) {
        // A missing level does not throw out of `Load`. The message is kept, the worker has
        // nothing to do, and `Finish` throws it again, so that the caller learns of it from the
        // request.
        try {
            m_preparation.emplace(m_loader.emplace(name).GetBundle());
        } catch (const AssetError& error) {
            m_failure = error.what();
        }
    }

    using LoadRequest::Begin;

private:
    void Work() override {
        if (m_preparation) {
            m_preparation->Work([this](float progress) { ReportProgress(progress); });
        }
    }

    void Finish() override {
        try {
            // Moved to a local, so that the loader lets go of its bundle when this function ends,
            // even if somebody keeps the request.
            const std::optional<LevelLoader> loader = std::exchange(m_loader, {});
            if (!loader) {
                throw AssetError(m_failure);
            }
            // Must come before `Read`, which resolves the level from the same bundle.
            m_preparation->HandTo(loader->GetBundle());
            Enter(*loader->Read());
        } catch (const AssetError& error) {
            EngineLog::Error("A level cannot be loaded: {0}", error.what());
            // The load queue catches this and makes it the request's error.
            throw;
        }
    }

    std::optional<LevelLoader> m_loader;
    std::optional<BundlePreparation> m_preparation;
    std::string m_failure;
};

} // namespace

std::shared_ptr<LoadRequest> Levels::Load(const std::string& name) {
    const auto job = std::make_shared<LevelJob>(name);
    job->Begin();
    return job;
}

void Levels::LoadNow(const std::string& name) {
    Enter(*LevelLoader(name).Read());
}

std::string Levels::Active() {
    return Engine::Get<LevelState>().active;
}

void Levels::AddLoadedListener(Listener listener) {
    // Adding a listener again moves it to the end, so it is then called last.
    RemoveLoadedListener(listener);
    Engine::Get<LevelState>().listeners.push_back(std::move(listener));
}

void Levels::RemoveLoadedListener(const Listener& listener) {
    if (LevelState* state = Engine::Find<LevelState>()) {
        // Each removal, and so each addition, also sweeps out listeners that test as false.
        std::erase_if(state->listeners, [&](const Listener& other) { return !other || other == listener; });
    }
}

} // namespace Nimbus
