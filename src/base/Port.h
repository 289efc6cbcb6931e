#pragma once

#include <atomic>

namespace Nimbus {

/// Base of an interface through which a library calls upwards: `class Screen : public Port<Screen>`, with virtual
/// functions that do nothing. Callers write `Screen::Get().Show()`, and reach those defaults until `app/` wires it.
template <class Interface>
class Port {
public:
    /// Keeps an implementation wired while it lives, and then puts the former one back.
    class [[nodiscard]] Wiring {
    public:
        explicit Wiring(Interface& implementation) : m_former(s_wired.exchange(&implementation)) {}
        Wiring(const Wiring&) = delete;
        Wiring& operator=(const Wiring&) = delete;
        ~Wiring() { s_wired = m_former; }

    private:
        Interface* m_former;
    };

    static Interface& Get() {
        static Interface unwired;
        Interface* wired = s_wired;
        return wired ? *wired : unwired;
    }

    virtual ~Port() = default;

private:
    static inline std::atomic<Interface*> s_wired = nullptr;
};

} // namespace Nimbus
