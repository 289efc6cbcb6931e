#pragma once

#include "engine/avatar/NBAvatarManager.h"

namespace Nimbus {

/// The signals of a game object; each carries a character id.
class NBGameObjectSignal : public SignalSet {
public:
    Signal<std::uint32_t>& Appear() { return getSignal<std::uint32_t>("Appear"); }
    Signal<std::uint32_t>& DisAppear() { return getSignal<std::uint32_t>("DisAppear"); }
    Signal<std::uint32_t>& MainModelFinish() { return getSignal<std::uint32_t>("MainModelFinish"); }
};

/// The signal set that characters make.
class CharacterSignal final : public NBGameObjectSignal {};

/// The game's side of a scene character: what it wears, its level, name, speed and signals. It installs itself as the
/// scene character's `Data`, so the scene character owns it; its own link back is weak. Made with `New`.
class NBBaseCharacter : public SignalSet, public AvatarModelSource {
public:
    /// Throws `std::invalid_argument` for a null scene character.
    static std::shared_ptr<NBBaseCharacter> New(const CharacterPtr& sc) { return Bound<NBBaseCharacter>(sc); }

    /// The scene character's element id; 0 when none is bound.
    std::uint32_t ID() const;
    void SetID(std::uint32_t id);
    /// The scene character's object name, or else the kept one.
    std::string name() const;
    void SetName(const std::string& name);
    /// Made on first read.
    const SkinInfoPtr& bodyModelInfo();
    void SetBodyModelInfo(SkinInfoPtr info) { mBodyModelInfo = std::move(info); }
    std::uint32_t bodyModelId() { return bodyModelInfo()->modelID; }
    void SetBodyModelId(std::uint32_t id) { bodyModelInfo()->modelID = id; }
    std::uint32_t skinMatId() { return bodyModelInfo()->SkinMatId(); }
    void SetSkinMatId(std::uint32_t id) { bodyModelInfo()->SetSkinMatId(id); }

    virtual void OnDead() {}
    /// Made on first read.
    virtual NBGameObjectSignal& signals();

    AvatarModelIds AvatarModels() override;

    /// The bound scene character; null once it is freed or unset.
    CharacterPtr sc() const { return m_sc.lock(); }
    void SetSc(const CharacterPtr& character) { m_sc = character; }

    /// World units a second when the game walks it on its own.
    std::int32_t speed = 12;
    std::uint32_t mMountId = 0;
    std::uint32_t mBackModelId = 0;
    std::uint32_t mHeadModelId = 0;
    std::uint32_t mLHandModelId = 0;
    std::uint32_t mRHandModelId = 0;
    std::int32_t mLevel = 0;
    std::optional<std::string> mName;

protected:
    explicit NBBaseCharacter(const CharacterPtr& character) : m_sc(character) {}

    /// Makes a `T` on `sc` and installs it as `sc`'s data, so that the avatar assembler can read it.
    template <class T, class... Args>
    static std::shared_ptr<T> Bound(const CharacterPtr& sc, Args&&... arguments) {
        if (!sc) {
            throw std::invalid_argument("a game character needs a scene character");
        }
        std::shared_ptr<T> character(new T(sc, std::forward<Args>(arguments)...));
        sc->SetData(Value(character));
        return character;
    }

    /// Frees the avatar's parts of their character controllers, giving each a box collider in its place.
    static void SwapToBoxColliders(const std::shared_ptr<NBAvatar>& avatar);
    /// The kinds that stand still on their colliders make this public.
    void SetCharaterCtrl2BoxCtrl() const;
    /// Puts the scene character into the current scene, on the ground when `snap` is set. False when there is none.
    bool JoinScene(bool snap) const;
    /// A scene character for a factory, in the current scene. Only the scene will own it: see `DropUnplaced`.
    static CharacterPtr NewSceneCharacter(int type, std::uint32_t id, std::optional<std::string> name,
                                          NBEngine::Manager resMgr = nullptr);
    /// Nothing but the scene could own the scene character that a factory made, so one that stays out of the scene
    /// goes at once, and the game character keeps only its name.
    static void DropUnplaced(const CharacterPtr& sc) { sc->Destroy(); }
    /// Builds the avatar from this character's models, swapping in box colliders once it is dressed when `boxed`.
    void RequestAvatar(EBehaviourType type, bool boxed = false) const;

private:
    std::weak_ptr<SceneCharacter> m_sc;
    SkinInfoPtr mBodyModelInfo;
    std::shared_ptr<NBGameObjectSignal> mSignals;
};

using GameCharacterPtr = std::shared_ptr<NBBaseCharacter>;

} // namespace Nimbus
