// The key store and key that sign an archive: their settings with their defaults and checks, the two commands of a
// signed build, and the runs of the key tool and the signer. A setter that refuses a value keeps the old one and
// adds the reason to the run's errors.
//
// Each job has its file: the settings (key_store.cpp), the command lines (key_commands.cpp), what the key tool is
// asked of a store (key_checks.cpp), and the signed build (signing.cpp). The tools open the store as the run decided
// it, through tool_store.h; the algorithms of a signature are chosen in algorithms.h.
//
// The option lines name the passwords as {storepass} and {keypass} in every form, and the tools get
// them through their environment.
#pragma once

#include "export/signing/algorithms.h"
#include "support/errors/optional_error.h"
#include "support/files/project_root.h"
#include "support/process/command.h"

namespace vxjava {

class CExportJavaBase;

class CSignature {
public:
    explicit CSignature(CExportJavaBase& exporteur) : m_Export(exporteur) {}

    // The company, else the project, as an identifier. Every default derives from it.
    CTString GetNomDistinctifParDefaut() const;
    CTString pszGetFichierClesParDefaut() const;
    CTString pszGetNomCleParDefaut() const { return GetNomDistinctifParDefaut(); }
    CTString CalculeMotDePasseParDefaut() const;  // of the store and of the key alike
    CTString pszGetMotDePasseFichierClesParDefaut() const { return CalculeMotDePasseParDefaut(); }
    CTString pszGetMotDePasseCleParDefaut() const { return CalculeMotDePasseParDefaut(); }

    // The setting, else its default. Without bDefaut, the store and the alias stay empty while they are not set.
    CTString pszGetFichierCles(bool bDefaut) const;
    CTString pszGetMotDePasseFichierCles() const;
    CTString pszGetNomCle(bool bDefaut) const;
    CTString pszGetMotDePasseCle() const;

    // With bVerifie, the key tool tries the value on the store, when there is one. It only reads it.
    bool bSetFichierCles(CTStringView sChemin, bool bDoitExister);
    bool bSetMotDePasseFichierCles(CTStringView sMotDePasse, bool bVerifie);
    bool bSetNomCle(CTStringView sNom, bool bVerifie);
    bool bSetMotDePasseCle(CTStringView sMotDePasse, bool bVerifie);
    bool bVerifieSignature(CTStringView sFichier, CTStringView sMotDePasseFichier, CTStringView sNomCle,
                           CTStringView sMotDePasseCle);

    // The key tool's options. With bModele they keep {keystore}, {alias} and {dname} too.
    CTString ConstruitCommandeGenKey(bool bModele) const;  // the default
    CTString SubstitueParametresCle(bool bModele) const;   // the setting, else the default
    // Options equal to the default are not stored, so that they follow it. Any options are taken.
    bool bSetCommandeCle(CTStringView sOptions, bool bModele);

    CTString pszGetOptionsSignatureParDefaut() const;
    CTString pszGetOptionsSignature() const;
    bool bSetOptionsSignature(CTStringView sOptions);

    // The commands of a signed build, each only when asked for: the key tool's that makes the store, while the store
    // is missing, and the signer's that signs the archive in the archive folder.
    // sFichierOutil: where the tools open the store (tool_store.h); the store's own path only shows.
    void ConstruitCommandesSignature(std::optional<CCommande>* pCommandeCle, CCommande* pCommandeSignature,
                                     CTStringView sFichierOutil = {}) const;

    // Whether a store stands at the place that the run decided for it.
    bool bFichierClesExiste() const;
    // Creates the store, readable by its owner alone.
    bool bGenereFichierCles();
    // Signs the archive that the build left in the archive folder, and checks that it holds a signature.
    bool bSigneArchive();

    // The place that the run decided for the store of that path (support/files/places.h), and the folder where only
    // this user writes that the tools get their copy in; empty outside a run.
    stLieu LieuDecide(CTStringView sFichier) const;
    CTString sDossierPrive() const;

private:
    bool bVerifieNomCle(CTStringView sNom) const;
    // A store of the project that is a link is neither read nor written: the root does not follow it.
    bool bFichierClesUtilisable() const;
    // The default passwords would not open a store that another user's passwords protect.
    bool bMotsDePasseLisibles() const;
    // Runs the key tool on the store with one value replaced: the store refuses it when the output holds the marker
    // (the output then), or the value could not be checked (why, in the errors), or it is admitted. With no store yet,
    // there is nothing to check it against.
    enum class EEssai { Admis, Refuse, Inverifiable };
    EEssai eEssaie(CTStringView sOperation, const stSubstitution& candidat, std::string_view sMarqueDeRefus,
                   CTString& sSortie) const;
    // The kind of the key of the alias, in the store that the tools open there; unknown when the key tool does not say.
    EGenreCle eGenreCle(CTStringView sFichierOutil) const;
    std::vector<stSubstitution> ValeursAffichables() const;
    // With the passwords; the store as the tools open it, when that is given.
    std::vector<stSubstitution> Valeurs(CTStringView sFichierOutil = {}) const;
    CTString sAffiche(CTStringView sModele, bool bModele) const;

    CExportJavaBase& m_Export;
};

}  // namespace vxjava
