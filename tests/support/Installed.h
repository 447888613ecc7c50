#pragma once
// A test's own answer to a service for the test's length: installed when
// built, the answer it replaced put back when destroyed.
namespace testsupport {

template <class Interface>
class TInstalled {
public:
    using Installer = const Interface* (*)(const Interface*);

    TInstalled(Installer install, const Interface* answer) : m_install(install), m_previous(install(answer)) {}
    ~TInstalled() { m_install(m_previous); }
    TInstalled(const TInstalled&) = delete;
    TInstalled& operator=(const TInstalled&) = delete;

private:
    Installer m_install;
    const Interface* m_previous;
};

} // namespace testsupport
