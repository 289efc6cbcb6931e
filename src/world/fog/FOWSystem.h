#pragma once

#include "world/fog/FOWGrid.h"
#include "world/pools/MonoSingleton.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

namespace Nimbus {

class IFOWRevealer;

/// The fog grid of one exploration map and the worker that recomputes it from the revealers a few times a second.
/// The main thread asks for a pass with a copy of everything the pass reads, the worker hands back the grid through
/// the atomic state, and queries and saves read the last finished grid. Destroying it stops the worker.
class FOWSystem final : public MonoSingleton<FOWSystem> {
public:
    enum class State { Blending = 0, NeedUpdate = 1, UpdateTexture = 2 };

    static void Describe(Fields& fields);

    ~FOWSystem() override;

    /// Both ignore none; the revealer joins or leaves at the next pass.
    static void AddRevealer(const std::shared_ptr<IFOWRevealer>& revealer);
    static void RemoveRevealer(const std::shared_ptr<IFOWRevealer>& revealer);
    /// The explored cache is not used in a world maze.
    static bool DudgeUnLoadCache();

    /// Fresh buffers and a worker; a worker that runs already is stopped first.
    void Init() override;
    /// Restores the cached explored area of the map that the configuration names.
    void Startup();
    /// Stops the worker, saves the explored area if this fog still owns the cache, and drops the grid.
    void Dispose() override;

    /// Recomputes on this thread, uploads and shows the result at once.
    void RenderImmediately();
    /// Both read the last finished grid at the texel under the position, clamped to the grid; no offset applies.
    bool IsVisible(Vector3 position) const;
    bool IsExplored(Vector3 position) const;

    const std::shared_ptr<Texture>& texture() const { return mTexture; }
    float blendFactor() const { return mBlendFactor; }
    /// Seconds that the last recomputation took.
    float elapsed() const { return mElapsed; }
    State state() const { return mState; }
    bool HasGrid() const { return m_grid != nullptr; }
    /// The last finished grid: r and g the previous visible and explored values, b and a the new ones.
    const std::vector<Pixel>& FinishedGrid() const { return m_finished; }

    void SetBuffer1FromCache();
    void SaveBuffer1ToCache();

    Vector3 mOrigin{0};
    float worldSize = 256;
    int textureSize = 512;
    float updateFrequency = 0.2f;
    float textureBlendTime = 0.3f;
    int blurIterations = 2;
    int radiusOffsetX = -3;
    int radiusOffsetY = 3;
    bool enableSystem = true;
    bool enableRender = true;
    bool enableFog = true;
    bool enableDebug = false;
    float mNextSave = 0;
    float textureSaveTime = 60000;
    int mTextureSizeSqr = 0;

private:
    void OnFrame() override;
    void OnDestroyed() override;

    void ThreadUpdate();
    void StopWorker();
    /// Drains the hand-off queues and copies what a pass reads.
    FogPass TakePass();
    /// Keeps the worker's result as the finished grid, once per pass.
    void TakeFinished();
    void UpdateTexture();
    /// The pass in flight finishes first, so that the main thread never writes the grid beside the worker.
    void WaitForPass() const;
    /// Saves only while the cache in use is that of the map whose cache this fog loaded.
    void SaveIfOwner();
    std::size_t TexelOf(Vector3 position) const;

    std::unique_ptr<FOWGrid> m_grid;
    FogPass m_pass;
    std::vector<Pixel> m_finished;
    bool m_finishedTaken = false;
    std::shared_ptr<Texture> mTexture;
    float mBlendFactor = 0;
    double mNextUpdate = 0;
    std::atomic<State> mState = State::Blending;
    std::atomic<bool> mThreadWork = false;
    std::atomic<float> mElapsed = 0;
    std::thread mThread;
    /// The map whose cache `Startup` loaded, while the cache is in use.
    std::optional<int> m_cacheOwner;

    static std::vector<std::shared_ptr<IFOWRevealer>> mRevealers;
    static std::vector<std::shared_ptr<IFOWRevealer>> mAdded;
    static std::vector<std::shared_ptr<IFOWRevealer>> mRemoved;
    static std::mutex m_addedLock;
    static std::mutex m_removedLock;
};

} // namespace Nimbus
