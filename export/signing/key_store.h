// The key store and key that sign an archive: their defaults, their checks, and the two commands of a
// signed build. A setter that refuses a value keeps the old one and adds the reason to the run's errors.
//
// The option lines name the passwords as {storepass} and {keypass} in every form, and the tools get
// them through their environment.
#pragma once

#include "support/errors/optional_error.h"
#include "support/process/command.h"

namespace vxjava {

class CExportJavaBase;

// jarsigner writes the signed archive beside the one that it signs, under its name and this, before it takes its place.
inline constexpr CTStringView kSuffixeSignatureEnCours = u".sig";

// The names of an archive's entries; none when the file is missing or is no archive.
std::optional<CTStringArray> EntreesArchive(CTStringView sArchive);

class CSignature {
public:
    explicit CSignature(CExportJavaBase& exporteur) : m_Export(exporteur) {}

    // The store in use as a tool opens it. One named below the project's folder is copied through the project's root
    // into a folder where only this user writes (the run's private folder, else a new one of its own), and the copy
    // is deleted with the object: a store that is a link, or that became one, is not read. A store outside the
    // project, which the settings' policy let the run use, and one that is not there, are opened where they are.
    class CCopiePourOutil {
    public:
        // The reason why the copy could not be made goes to erreur, when it is given.
        explicit CCopiePourOutil(const CSignature& signature, CErreurFacultative erreur = {});
        ~CCopiePourOutil();
        CCopiePourOutil(const CCopiePourOutil&) = delete;
        CCopiePourOutil& operator=(const CCopiePourOutil&) = delete;

        // False when the copy could not be made.
        bool bPrete() const { return m_bPrete; }
        // Where the tool opens the store; empty where that is the store's own place.
        const CTString& sFichier() const { return m_sCopie; }

    private:
        CTString m_sCopie;
        CTString m_sDossier;  // made for the copy alone, outside a run
        bool m_bPrete = true;
    };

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
    // sFichierOutil: where the tools find the store, when they are given a copy of it.
    void ConstruitCommandesSignature(std::optional<CCommande>* pCommandeCle, CCommande* pCommandeSignature,
                                     CTStringView sFichierOutil = {}) const;

    bool bFichierClesExiste() const;
    // Creates the store, readable by its owner alone.
    bool bGenereFichierCles();
    // Signs the archive that the build left in the archive folder, and checks that it holds a signature.
    bool bSigneArchive();

private:
    bool bVerifieNomCle(CTStringView sNom) const;
    // The default store is the project's own: one that only a link puts there, outside, is neither read nor written.
    bool bFichierClesParDefautHorsDuProjet() const;
    bool bFichierClesUtilisable() const;
    // The default passwords would not open a store that another user's passwords protect.
    bool bMotsDePasseLisibles() const;
    // Runs the key tool on the store with one value replaced: the store refuses it when the output holds the marker
    // (the output then), or the value could not be checked (why, in the errors), or it is admitted. With no store yet,
    // or one that is not used, there is nothing to check it against.
    enum class EEssai { Admis, Refuse, Inverifiable };
    EEssai eEssaie(CTStringView sOperation, const stSubstitution& candidat, std::string_view sMarqueDeRefus,
                   CTString& sSortie) const;
    std::vector<stSubstitution> ValeursAffichables() const;
    // With the passwords; the store as the tool is to open it, when that is not where it is kept.
    std::vector<stSubstitution> Valeurs(CTStringView sFichierOutil = {}) const;
    CTString sAffiche(CTStringView sModele, bool bModele) const;
    // A store named below the project's folder is reached by the tools in the run's private folder, where only this
    // user writes: it is copied there through the project's root, or made there and then moved into the project.
    // Empty for a store outside the project, which the tools open where it is, or outside a run.
    CTString sFichierPourOutil() const;

    CExportJavaBase& m_Export;
};

}  // namespace vxjava
