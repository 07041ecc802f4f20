// The IDE's XML service, "GestionnaireXML". Names are qualified as they are written, prefix included.
#pragma once

#include <memory>

#include "support/errors/optional_error.h"
#include "support/text/string.h"

namespace vxjava {

struct stAttributXML {
    CTString sNom;
    CTString sValeur;
};

// A handle on an element, valid while the element is in its document and the document lives.
class IElementXML {
public:
    virtual ~IElementXML() = default;

    virtual CTString sGetNom() const = 0;
    // False, and nothing changes, for a name that XML does not allow.
    virtual bool bRenomme(CTStringView sNom) = 0;

    virtual CTString sGetTexte() const = 0;
    virtual void FixeTexte(CTStringView sTexte) = 0;

    // In document order, namespace declarations aside.
    virtual std::vector<stAttributXML> Attributs() const = 0;
    virtual std::optional<CTString> LitAttribut(CTStringView sNom) const = 0;
    virtual bool bFixeAttribut(CTStringView sNom, CTStringView sValeur) = 0;
    virtual void SupprimeAttribut(CTStringView sNom) = 0;
    virtual void DeclareEspaceNoms(CTStringView sPrefixe, CTStringView sIdentifiant) = 0;

    virtual std::vector<std::unique_ptr<IElementXML>> Fils() const = 0;
    // Null for a name that XML does not allow.
    virtual std::unique_ptr<IElementXML> pAjouteFils(CTStringView sNom) = 0;
    // The source may belong to another document.
    virtual bool bAjouteCopie(const IElementXML& source) = 0;
    // Takes the element out of its document.
    virtual void Supprime() = 0;
};

class IDocumentXML {
public:
    virtual ~IDocumentXML() = default;

    virtual std::unique_ptr<IElementXML> pGetRacine() = 0;
    // Null when the document already has a root.
    virtual std::unique_ptr<IElementXML> pCreeRacine(CTStringView sNom) = 0;

    // The document as a file holds it: UTF-8, with its declaration.
    virtual std::string sEnregistre() const = 0;
};

class IServiceXML {
public:
    virtual ~IServiceXML() = default;

    virtual std::unique_ptr<IDocumentXML> pNouveauDocument() = 0;
    // Null when the text is not well formed. Entities that a document declares are never expanded.
    virtual std::unique_ptr<IDocumentXML> pAnalyse(std::string_view sUtf8, CErreurFacultative erreur = {}) = 0;

    // The nearest name that XML allows: the text itself when it is one, or when it is empty.
    virtual CTString sConvertitNom(CTStringView sTexte) const = 0;
};

}  // namespace vxjava
