// The error parameter of an operation whose caller may not care why it failed: pass a CXError, or
// nothing.
#pragma once

namespace vxjava {

class CXError;

class CErreurFacultative {
public:
    CErreurFacultative(CXError* pErreur = nullptr) : m_pErreur(pErreur) {}
    CErreurFacultative(CXError& erreur) : m_pErreur(&erreur) {}

    explicit operator bool() const { return m_pErreur != nullptr; }
    CXError& operator*() const { return *m_pErreur; }
    CXError* operator->() const { return m_pErreur; }

private:
    CXError* m_pErreur;
};

}  // namespace vxjava
