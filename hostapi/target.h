// The target: the one object through which the IDE uses the module.
//
// The IDE calls bInit, then bInitServices, uses the target only when both succeeded, and calls Term before
// destroying it. What the target hands out stays the target's.
#pragma once

#include <memory>

namespace vxjava {

class IApplicationHote;
class IGenereLangage;
class IPiloteEditeur;

enum class EPlateforme { Java = 50, Android = 84 };

inline constexpr int kVersionCmd = 42;

// An object that the IDE hands over: it tells what it is, and goes with its last reference.
class IObjetHote {
public:
    virtual int nIdentifiant() const = 0;
    virtual int Release() = 0;

protected:
    ~IObjetHote() = default;
};

// What pVerifieObjet writes when the object is not the one asked for.
inline constexpr int kErreurObjetInattendu = 5;

class IEdModuleTarget {
public:
    static constexpr int kVersionInterface = 4;

    virtual ~IEdModuleTarget() = default;

    virtual int nGetVersionCmd() const = 0;
    virtual EPlateforme eGetPlateforme() const = 0;
    // Null when the target is older than the IDE needs; a negative minimum accepts any.
    virtual IEdModuleTarget* pGetInterface(int nVersionMinimale) = 0;

    virtual bool bInit(IApplicationHote& application) = 0;
    virtual bool bInitServices() = 0;
    virtual void Term() = 0;

    // Offers Java to the code editor.
    virtual bool bEnregistreLangage() = 0;

    // The object when its identifier is the one given. Otherwise the object, if any, is released, the error (when one
    // is given) becomes kErreurObjetInattendu, and the answer is null.
    virtual IObjetHote* pVerifieObjet(IObjetHote* pObjet, int nIdentifiant, int* pErreur) = 0;

    // The same exporter each time; null for a platform that the module does not serve.
    virtual IGenereLangage* pGetExport(EPlateforme ePlateforme) = 0;

    // For the automation robot, which keeps it. The dialogs are the robot's for as long as it does.
    virtual std::unique_ptr<IPiloteEditeur> pCreePilote() = 0;
};

}  // namespace vxjava
