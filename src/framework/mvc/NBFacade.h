#pragma once

#include "base/OrderedMap.h"
#include "framework/mvc/Mediator.h"

#include <typeindex>

namespace Nimbus {

class CommandMap;

/// Records what a facade's commands are bound as: a type alone, or a type with its one object.
class InjectionBinder : public Shared {
public:
    void Bind(std::type_index type, std::weak_ptr<Shared> object = {}) { m_bindings[type] = std::move(object); }
    bool IsBound(std::type_index type) const { return m_bindings.contains(type); }

private:
    OrderedMap<std::type_index, std::weak_ptr<Shared>> m_bindings;
};

/// Runs at each dispatch of the signal it is mapped to.
class Command : public Shared {
public:
    virtual void GetHandle(ValueSpan /*arguments*/) {}

    void SetFacade(NBFacade* facade) { m_facade = facade; }
    void SetInject(std::shared_ptr<InjectionBinder> binder) { m_inject = std::move(binder); }
    const std::shared_ptr<InjectionBinder>& inject() const { return m_inject; }
    /// Throws once the command is unmapped.
    CommandMap& commandMap() const;

protected:
    NBFacade* m_facade = nullptr;

private:
    std::shared_ptr<InjectionBinder> m_inject;
};

/// At most one command for each signal.
class CommandMap : public Trackable {
public:
    explicit CommandMap(NBFacade& facade) : m_facade(facade) {}
    CommandMap(const CommandMap&) = delete;
    CommandMap& operator=(const CommandMap&) = delete;
    ~CommandMap();

    NBFacade& facade() const { return m_facade; }

    template <class T>
    void Map(BaseSignal& signal, bool once = false) {
        AddMap(std::make_shared<T>(), signal, once);
    }

    /// One command for all the signals.
    template <class T>
    void Maps(const std::vector<BaseSignal*>& signals, bool once = false, int /*priority*/ = 0) {
        const auto command = std::make_shared<T>();
        for (BaseSignal* signal : signals) {
            AddMap(command, *signal, once);
            command->inject()->Bind(typeid(T), command);
        }
    }

    /// For a command that already exists, such as one that takes arguments.
    void AddMap(const std::shared_ptr<Command>& command, BaseSignal& signal, bool once = false);
    void Unmap(BaseSignal& signal) { Remove(signal.GetLife()); }
    std::size_t Count() const { return m_commands.size(); }

private:
    struct Mapping {
        BaseSignal* signal;
        std::shared_ptr<Command> command;
        BaseSignal::GenericListener listener;
    };

    void Remove(Life signalLife);

    NBFacade& m_facade;
    /// By the signal's life, since a new signal may take a dead one's address.
    OrderedMap<Life, Mapping> m_commands;
};

/// At most one mediator for each view or display object.
class MediatorMap : public Trackable {
public:
    explicit MediatorMap(NBFacade& facade) : m_facade(facade) {}

    NBFacade& facade() const { return m_facade; }

    template <class T, class Key>
    std::shared_ptr<T> Map(Key&& key) {
        auto mediator = std::make_shared<T>();
        AddMap(mediator, key);
        return mediator;
    }

    /// A key that is mapped already throws `std::invalid_argument`, with nothing attached.
    void AddMap(const std::shared_ptr<Mediator>& mediator, DisplayObject& node);
    void AddMap(const std::shared_ptr<Mediator>& mediator, const std::shared_ptr<NBView>& view);
    /// Only forgets: the mediator stays attached to its view.
    void UnMap(const Trackable& key) { m_Mediators.erase(key.GetLife()); }
    void UnMapAll() { m_Mediators.clear(); }
    std::size_t Count() const { return m_Mediators.size(); }

private:
    struct Mapping {
        std::shared_ptr<Mediator> mediator;
        std::shared_ptr<NBView> view;
    };

    void CheckNew(const Mediator* mediator, const Trackable* key) const;
    void Attach(const Trackable& key, Mapping mapping);

    NBFacade& m_facade;
    OrderedMap<Life, Mapping> m_Mediators;
};

/// A module's front: it binds signals to commands and views to mediators, in `Startup`. Main thread only.
class NBFacade : public Shared {
public:
    /// Makes the facade and runs its `Init`.
    template <class T, class... Args>
    static std::shared_ptr<T> Create(Args&&... arguments) {
        auto facade = std::make_shared<T>(std::forward<Args>(arguments)...);
        static_cast<NBFacade&>(*facade).Init();
        return facade;
    }

    virtual void Init() {}
    virtual void Startup() {}
    virtual void Showdown() {}

    const std::shared_ptr<InjectionBinder>& inject() const { return m_inject; }
    CommandMap& commandMap() { return m_commandMap; }
    MediatorMap& mediatorMap() { return m_mediatorMap; }

private:
    std::shared_ptr<InjectionBinder> m_inject = std::make_shared<InjectionBinder>();
    CommandMap m_commandMap{*this};
    MediatorMap m_mediatorMap{*this};
};

/// Base of a module's models and services.
class NBActor : public Shared {
public:
    virtual void Init() {}
};

} // namespace Nimbus
