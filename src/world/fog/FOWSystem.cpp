/*
 * Runs the fog as a cycle between the main thread and one worker. `OnFrame` copies the inputs into
 * `m_pass` and sets NeedUpdate, the worker fills the grid and sets UpdateTexture, and the main
 * thread copies the result to `m_finished` and the texture and returns to Blending. The state
 * decides who may touch the grid's texels: the worker during NeedUpdate, the main thread
 * otherwise. `Init` must run before `Startup`, and `StopWorker` before the grid is replaced or
 * dropped.
 */
#include "world/fog/FOWSystem.h"

#include "base/Format.h"
#include "engine/scene/WorldPorts.h"
#include "framework/log/Log.h"
#include "platform/core/Fields.h"
#include "platform/core/Input.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "world/fog/FOWRevealer.h"
#include "world/fog/FogConfig.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace Nimbus {

// Static, so revealers can be queued before there is an instance, though `Init` discards them.
// Only the two queues have locks; `mRevealers` is used by `Init` and `TakePass` alone, never by
// the worker.
std::vector<std::shared_ptr<IFOWRevealer>> FOWSystem::mRevealers;
std::vector<std::shared_ptr<IFOWRevealer>> FOWSystem::mAdded;
std::vector<std::shared_ptr<IFOWRevealer>> FOWSystem::mRemoved;
std::mutex FOWSystem::m_addedLock;
std::mutex FOWSystem::m_removedLock;

namespace {

/// Above this the previous visible value alone makes a texel visible.
constexpr std::uint8_t SeenThreshold = 64;
constexpr auto WorkerPause = std::chrono::milliseconds(1);
constexpr float SecondsPerMillisecond = 0.001f;
/// A pass blurs at most this often, so that a script's larger number cannot stall the frame or the fog's end.
constexpr int MostBlurPasses = 64;

} // namespace

void FOWSystem::Describe(Fields& fields) {
    fields.Add("worldSize", &FOWSystem::worldSize);
    fields.Add("textureSize", &FOWSystem::textureSize);
    fields.Add("updateFrequency", &FOWSystem::updateFrequency);
    fields.Add("textureBlendTime", &FOWSystem::textureBlendTime);
    fields.Add("blurIterations", &FOWSystem::blurIterations);
    fields.Add("radiusOffsetX", &FOWSystem::radiusOffsetX);
    fields.Add("radiusOffsetY", &FOWSystem::radiusOffsetY);
    fields.Add("enableSystem", &FOWSystem::enableSystem);
    fields.Add("enableRender", &FOWSystem::enableRender);
    fields.Add("enableFog", &FOWSystem::enableFog);
    fields.Add("enableDebug", &FOWSystem::enableDebug);
    fields.Add("textureSaveTime", &FOWSystem::textureSaveTime);
}

void FOWSystem::AddRevealer(const std::shared_ptr<IFOWRevealer>& revealer) {
    if (revealer) {
        const std::lock_guard lock(m_addedLock);
        mAdded.push_back(revealer);
    }
}

void FOWSystem::RemoveRevealer(const std::shared_ptr<IFOWRevealer>& revealer) {
    if (revealer) {
        const std::lock_guard lock(m_removedLock);
        mRemoved.push_back(revealer);
    }
}

bool FOWSystem::DudgeUnLoadCache() {
    return GameWorld::Get().MainType() == SceneMainType::WorldMazeScene;
}

void FOWSystem::Init() {
    StopWorker();
    if (textureSize < 1 || textureSize > Texture::MaxSide) {
        throw std::invalid_argument(
            Format("The fog's textureSize {0} is not from 1 to {1}", textureSize, Texture::MaxSide));
    }
    GetTransform().SetLocalPosition(Vector3(0));
    mTextureSizeSqr = textureSize * textureSize;
    m_grid = std::make_unique<FOWGrid>(textureSize);
    m_finished = m_grid->mBuffer0;
    m_finishedTaken = false;
    mTexture = nullptr;
    mBlendFactor = 0;
    mState = State::Blending;
    // Without an owner `SaveIfOwner` does nothing, so an empty grid can't overwrite a cache that
    // was never loaded.
    m_cacheOwner.reset();
    mRevealers.clear();
    {
        const std::lock_guard lock(m_removedLock);
        mRemoved.clear();
    }
    {
        const std::lock_guard lock(m_addedLock);
        mAdded.clear();
    }
    mThreadWork = true;
    mThread = std::thread(&FOWSystem::ThreadUpdate, this);
}

void FOWSystem::Startup() {
    if (!m_grid || DudgeUnLoadCache()) {
        return;
    }
    SetBuffer1FromCache();
    // Remembered even when no cache was found, so a map's first visit can be saved too.
    m_cacheOwner = FogConfig::instance().FogDataId();
}

void FOWSystem::SetBuffer1FromCache() {
    const std::optional<IniBytes>& cache = FogConfig::instance().FogDatas();
    if (!m_grid || !cache) {
        return;
    }
    WaitForPass();
    CopyExplored(*cache, m_grid->mBuffer1, &Pixel::g);
    // Until the first pass the restored area is what a save keeps.
    CopyExplored(*cache, m_finished, &Pixel::a);
}

void FOWSystem::SaveBuffer1ToCache() {
    IniBytes bytes(static_cast<std::size_t>(std::max(mTextureSizeSqr, 0)), 0);
    const std::size_t count = std::min(bytes.size(), m_finished.size());
    // Reads the main thread's copy, since the worker may be writing the grid. One byte a texel:
    // 262144 for a side of 512.
    for (std::size_t k = 0; k < count; ++k) {
        bytes[k] = m_finished[k].a;
    }
    FogConfig::instance().SetFogDatas(std::move(bytes));
}

void FOWSystem::SaveIfOwner() {
    if (m_grid && m_cacheOwner == FogConfig::instance().FogDataId() && !DudgeUnLoadCache()) {
        SaveBuffer1ToCache();
    }
}

void FOWSystem::Dispose() {
    StopWorker();
    // A result still waiting is kept for the save. A pass that was broken off leaves the state at
    // NeedUpdate, so its half-done grid is not taken.
    if (mState == State::UpdateTexture) {
        TakeFinished();
    }
    SaveIfOwner();
    m_grid.reset();
    m_finished.clear();
    mTexture = nullptr;
}

FOWSystem::~FOWSystem() {
    StopWorker();
}

void FOWSystem::OnDestroyed() {
    StopWorker();
    m_grid.reset();
}

void FOWSystem::StopWorker() {
    mThreadWork = false;
    if (mThread.joinable()) {
        mThread.join();
    }
}

void FOWSystem::OnFrame() {
    if (Input::WentDown(Key::Escape) || Input::WentDown(Key::Home) || Input::WentDown(Key::Menu)) {
        SaveIfOwner();
    }
    if (!enableSystem) {
        return;
    }
    // With a blend time of 0.3, a frame of 0.03 adds 0.1; a time of 0 shows the new values at once
    // instead of dividing by it.
    mBlendFactor = textureBlendTime > 0 ? Clamp01(mBlendFactor + Time::Delta() / textureBlendTime) : 1;
    if (!m_grid) {
        return;
    }
    switch (mState.load()) {
    case State::Blending:
        if (Time::Now() > mNextUpdate) {
            // The pass must be complete before the state changes, because the worker reads it as
            // soon as it sees NeedUpdate. `updateFrequency` is an interval in seconds: 0.2 allows
            // about five passes a second.
            m_pass = TakePass();
            mState = State::NeedUpdate;
            mNextUpdate = Time::Now() + updateFrequency;
        }
        break;
    case State::NeedUpdate:
        break;
    case State::UpdateTexture:
        UpdateTexture();
        break;
    }
}

FogPass FOWSystem::TakePass() {
    {
        const std::lock_guard lock(m_addedLock);
        mRevealers.insert(mRevealers.end(), mAdded.rbegin(), mAdded.rend());
        mAdded.clear();
    }
    {
        // Removals come after additions, so a revealer that was added and removed since the last
        // pass doesn't stay behind. Each removal takes out one entry: a pooled revealer released
        // and added again in between is listed twice, and one entry remains.
        const std::lock_guard lock(m_removedLock);
        for (const std::shared_ptr<IFOWRevealer>& gone : mRemoved) {
            if (const auto found = std::ranges::find(mRevealers, gone); found != mRevealers.end()) {
                mRevealers.erase(found);
            }
        }
        mRemoved.clear();
    }
    // `catchUp` estimates how far the blend will have come when the pass is done, from the time
    // the last one took: a blend at 0.5 and 0.03 seconds of a 0.3 blend time give 0.6.
    FogPass pass{.origin = mOrigin,
                 .worldSize = worldSize,
                 .radiusOffsetX = radiusOffsetX,
                 .radiusOffsetY = radiusOffsetY,
                 .blurIterations = std::clamp(blurIterations, 0, MostBlurPasses),
                 .catchUp = textureBlendTime > 0 ? Clamp01(mBlendFactor + mElapsed / textureBlendTime) : 1};
    for (const std::shared_ptr<IFOWRevealer>& revealer : mRevealers) {
        if (revealer->IsValid()) {
            const bool fallsOff = dynamic_cast<const FOWCharactorRevealer*>(revealer.get()) != nullptr;
            pass.revealers.push_back({revealer->GetPosition(), revealer->GetRadius(), fallsOff});
        }
    }
    return pass;
}

void FOWSystem::ThreadUpdate() {
    while (mThreadWork) {
        if (mState == State::NeedUpdate) {
            try {
                const auto start = std::chrono::steady_clock::now();
                if (!m_grid->UpdateBuffer(m_pass, mThreadWork)) {
                    break;
                }
                const auto taken = std::chrono::steady_clock::now() - start;
                const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(taken).count();
                mElapsed = static_cast<float>(milliseconds) * SecondsPerMillisecond;
            } catch (const std::exception& error) {
                Log::Write(LogLevel::ERROR, "The fog was not recomputed: {0}", error.what());
            }
            // Also reached after a logged error, so that the cycle goes on. From here the worker
            // leaves the grid alone until the next request.
            mState = State::UpdateTexture;
        }
        std::this_thread::sleep_for(WorkerPause);
    }
}

void FOWSystem::TakeFinished() {
    if (!m_finishedTaken && m_grid) {
        m_finished = m_grid->mBuffer0;
        m_finishedTaken = true;
    }
}

void FOWSystem::UpdateTexture() {
    TakeFinished();
    // The state stays at UpdateTexture, so no new pass is asked for while rendering is off.
    if (!enableRender) {
        return;
    }
    const bool made = !mTexture;
    if (made) {
        mTexture = std::make_shared<Texture>(m_grid->TextureSize(), m_grid->TextureSize());
        mTexture->SetName("FOWSystem");
        mTexture->SetSampling({.filter = TextureFilter::Bilinear, .wrap = TextureWrap::Clamp, .mipmaps = false});
    }
    std::ranges::copy(m_finished, mTexture->EditPixels().begin());
    if (!made) {
        mBlendFactor = 0;
    }
    m_finishedTaken = false;
    mState = State::Blending;
}

void FOWSystem::WaitForPass() const {
    // Without a running worker the state would never change, hence the second condition.
    while (mState == State::NeedUpdate && mThreadWork) {
        std::this_thread::sleep_for(WorkerPause);
    }
}

void FOWSystem::RenderImmediately() {
    if (!m_grid) {
        return;
    }
    WaitForPass();
    // An earlier result may have been taken already while rendering was off; this one must be
    // taken as well.
    m_finishedTaken = false;
    const std::atomic<bool> always = true;
    m_grid->UpdateBuffer(TakePass(), always);
    mState = State::UpdateTexture;
    UpdateTexture();
    // Comes after `UpdateTexture`, which may reset it to 0.
    mBlendFactor = 1;
}

std::size_t FOWSystem::TexelOf(Vector3 position) const {
    const int side = m_grid->TextureSize();
    const float s = static_cast<float>(side) / worldSize;
    // With 512 texels over a world of 256 from -128, x = 10 is column (10 + 128) × 2 = 276, and x
    // = 500 is clamped to 511.
    const int x = std::clamp(NearestTexel((position.x - mOrigin.x) * s), 0, side - 1);
    const int y = std::clamp(NearestTexel((position.z - mOrigin.z) * s), 0, side - 1);
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(side) + static_cast<std::size_t>(x);
}

bool FOWSystem::IsVisible(Vector3 position) const {
    if (!m_grid) {
        return false;
    }
    const Pixel& texel = m_finished[TexelOf(position)];
    // A place just left stays visible while its old value fades: r = 65 with b = 0 still counts, r
    // = 64 doesn't.
    return texel.r > SeenThreshold || texel.b != 0;
}

bool FOWSystem::IsExplored(Vector3 position) const {
    return m_grid && m_finished[TexelOf(position)].g != 0;
}

} // namespace Nimbus
