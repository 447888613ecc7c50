#pragma once
// A task run once in every frame by the display, before the frame is
// composed. The sea and town scenes keep theirs; the display only links them.
class CVivizad {
public:
    CVivizad() = default;
    // A task still linked is unlinked, so the chain never keeps a dead task.
    virtual ~CVivizad();
    CVivizad(const CVivizad&) = delete;
    CVivizad& operator=(const CVivizad&) = delete;

    virtual void Run() {}

    // At the head of the display's chain; a task already linked stays where
    // it is.
    void Register();
    // Out of the chain wherever it is, also while the chain runs.
    void Unregister();
    int IsRegistered() const { return m_registered; }
    CVivizad* GetNextTask() const { return m_next; }

private:
    friend class CDisplayManager;
    CVivizad* m_next = nullptr;
    int m_registered = 0;
};
