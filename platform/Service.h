#pragma once
// The one shape of every call a lower layer makes into a higher one: the
// caller's layer declares the service (an interface of pure virtual
// operations) and a slot for it; the layer that owns the answer implements
// it; the program installs every answer once at start-up. Asking a slot
// that holds no answer is a fault that stops the program with the service's
// name, never a quiet default. Every slot is listed, so that a test of the
// program's start can check that each one is answered.
#include <vector>

namespace plat {

class CServiceSlot {
public:
    explicit CServiceSlot(const char* name);
    CServiceSlot(const CServiceSlot&) = delete;
    CServiceSlot& operator=(const CServiceSlot&) = delete;

    const char* GetName() const { return m_name; }
    virtual bool IsAnswered() const = 0;

    // Every slot of the program, in the order they were built.
    static const std::vector<const CServiceSlot*>& All();

protected:
    ~CServiceSlot() = default;
    [[noreturn]] void FaultUnanswered() const;

private:
    const char* m_name;
};

// Only as an object of static storage (a slot at namespace scope): its
// answer starts as zero before any constructor runs, and the constructor
// leaves it alone, so that an answer installed during the static set-up of
// another file is kept whatever the order.
template <class Interface>
class TService final : public CServiceSlot {
public:
    explicit TService(const char* name) : CServiceSlot(name) {}

    // The installed answer; a fault when there is none.
    Interface& Get() const
    {
        if (!m_answer)
            FaultUnanswered();
        return *m_answer;
    }
    // Returns the answer it replaces, so that a test's own answer can put
    // it back; null takes the answer away.
    Interface* Install(Interface* answer)
    {
        Interface* previous = m_answer;
        m_answer = answer;
        return previous;
    }
    bool IsAnswered() const override { return m_answer != nullptr; }

private:
    Interface* m_answer;
};

// Stops the program: a caller reached a part of the game that is not built
// yet (an answer stands in for a service only in part).
[[noreturn]] void FaultUnbuilt(const char* what);

} // namespace plat
