#pragma once

#include "battle/skills/ISkillTriger.h"

#include <map>
#include <mutex>

namespace Vantor {

class ISkillTrigerFactory {
public:
    virtual ~ISkillTrigerFactory() = default;

    virtual std::unique_ptr<ISkillTriger> Create(const ISyntaxComponent& config) const = 0;
};

/// Makes triggers of one class, and gives that class its `Clone`.
template <class Triger>
class SkillTrigerFactoryHelper final : public ISkillTrigerFactory {
public:
    std::unique_ptr<ISkillTriger> Create(const ISyntaxComponent& config) const override {
        std::unique_ptr<ISkillTriger> triger = std::make_unique<Cloneable>();
        triger->Init(config);
        return triger;
    }

private:
    class Cloneable final : public Triger {
    public:
        std::unique_ptr<ISkillTriger> Clone() const override {
            std::unique_ptr<ISkillTriger> clone = std::make_unique<Cloneable>(*this);
            clone->Reset();
            return clone;
        }
    };
};

/// The keywords of the skill scripts. It has no lock: it is filled before any script is loaded, and then only read.
class SkillTrigerManager {
public:
    static SkillTrigerManager& Instance();

    /// Registers the game's own keywords. Any thread may call it, any number of times.
    void RegisterKeywords();
    /// The first factory of a keyword stays.
    void RegisterTrigerFactory(std::string_view keyword, std::unique_ptr<ISkillTrigerFactory> factory);

    std::vector<std::string> Keywords() const;
    /// Both give null for an unknown keyword. Case counts.
    const ISkillTrigerFactory* GetFactory(std::string_view keyword) const;
    std::unique_ptr<ISkillTriger> CreateTriger(const ISyntaxComponent& config) const;

private:
    std::once_flag m_keywordsRegistered;
    std::map<std::string, std::unique_ptr<ISkillTrigerFactory>, std::less<>> m_trigerFactories;
};

} // namespace Vantor
