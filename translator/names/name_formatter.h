// Turns Zelkan names into identifiers, and Zelkan types into the target's.
//
// Every name gets a prefix by what it names, so that none can clash with a keyword or a framework class. The base
// class does the naming; a back end supplies the types.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <tuple>
#include <unordered_map>

#include "hostapi/catalog/result_kind.h"
#include "support/text/string.h"
#include "translator/element_kind.h"
#include "translator/names/generated_type.h"

namespace vxjava {

struct UstValeurTypee;

// A class names its source and its class files, and each class nested in it adds "$" and its own name to the name of
// its class file.
inline constexpr std::size_t kOctetsExtensionClasse = 6;  // ".class", longer than ".java"

// The platform that classes are named for: aapt reads some of them in an Android package, and takes only ASCII there.
enum class EPlateformeNoms { Bureau, Android };

class CFormatNameGen {
public:
    explicit CFormatNameGen(EPlateformeNoms ePlateforme) : m_ePlateforme(ePlateforme) {}
    virtual ~CFormatNameGen() = default;

    // Accents go, and every run of characters that an identifier cannot hold becomes one "_"; letters of every script
    // stay. What is left that javac refuses, a symbol or an emoji, becomes "_" and its code in hexadecimal ("_221A" for
    // "√"). Every name that the generated code holds is made through it.
    static CTString FormateIdentifiant(CTStringView sNom);
    // The names that the developer's sources hold alone, with no prefix or suffix to tell them apart: the classes
    // named after the project and its windows, and the members named after a window's controls. A word that Java
    // keeps for itself ("int", "class", "true") takes a "_" after it; so does, for a class, one that it keeps for the
    // names of types ("var", "record").
    static CTString FormateNomClasseDeveloppeur(CTStringView sNom);
    static CTString FormateNomMembreDeveloppeur(CTStringView sNom);
    // The abstract class that the developer's sources derive from, for the project and each window.
    static CTString FormateNomAdapter(CTStringView sNom);
    // A name that, with nOctetsAutour bytes of UTF-8 around it in the name of a file (its extension, the names of the
    // classes nested in it), would pass the 255 bytes that a file system takes keeps a readable head, then "_" and 8
    // digits of a digest of it and of sEntier, the whole name that it stands for: the same on every run, and apart
    // from any other. A name that fits stays as it is.
    static CTString sNomFichierAdmis(CTString sNom, CTStringView sEntier, std::size_t nOctetsAutour);
    // The clean-up alone, where even what javac refuses stays: for a name that no compiler reads and under which
    // something was stored, as the default key store and its password are.
    static CTString FormateNomLibre(CTStringView sNom);
    // On Android, the classes that its manifest names, the project's and its windows', are named in ASCII: a letter
    // with a Latin spelling takes it ("OE" for "Œ"), anything else its code. Other classes, and every class on the
    // desktop, are named as identifiers are.
    static CTString FormateNomClasse(CTStringView sNom, EGenreElement eGenre, EPlateformeNoms ePlateforme);
    // The same, for the platform of this formatter.
    CTString FormateNomClasse(CTStringView sNom, EGenreElement eGenre) const;
    EPlateformeNoms ePlateforme() const { return m_ePlateforme; }
    // How generated code names a class to the framework: by default, as a string literal.
    virtual CTString FormateNomLitteral(CTStringView sNom, EGenreElement eGenre) const;
    static CTString FormateNomVariable(CTStringView sNom);
    static CTString FormateNomTraitement(CTStringView sNom);
    static CTString FormateNomMembre(CTStringView sNom);
    // The same two, appended to a text.
    static void AjouteNomVariable(CTString& sTexte, CTStringView sNom);
    static void AjouteNomMembre(CTString& sTexte, CTStringView sNom);
    static CTString FormateNomSousMenu(CTStringView sNom, int nNiveau);
    // The form that a name takes inside an access path; nNiveau is the nesting level of a menu.
    static CTString FormateNomSelonGenre(CTStringView sNom, EGenreElement eGenre, int nNiveau = 0);

    // The type of an element: a window, a class, a menu.
    PTypeGen pTypeDepuisGenre(EGenreElement eGenre, CTStringView sNom) const;
    // The type of the structure of that name.
    PTypeGen pTypeDepuisNom(CTStringView sNom) const;
    // sNomClasse counts for classes, structures and advanced types only.
    PTypeGen pTypeDepuisCode(std::uint16_t nCode, CTStringView sNomClasse = {},
                             const CListeAttributCommun* pAttributs = nullptr) const;
    PTypeGen pTypeDepuisTypeHote(const UstValeurTypee& stType, const CListeAttributCommun* pAttributs = nullptr) const;

    // The type code that allocations hand to the framework.
    virtual int nCodeTypeCible(std::uint16_t nCode) const = 0;
    virtual EGenreResultat nGenreDepuisType(std::uint16_t nCode) const = 0;
    // ".getInt()" and the like: what takes the native value out of a framework object.
    virtual CTStringView pszAccesseur(EGenreResultat eGenre) const = 0;
    // "VXEntier" and the like: the framework class that holds a value of this kind.
    virtual CTStringView pszClasseEnveloppe(EGenreResultat eGenre) const = 0;
    // "int" and the like: the target's own type.
    virtual CTStringView pszTypeCible(EGenreResultat eGenre) const = 0;
    // The kind of an array's elements.
    virtual EGenreResultat nGenreElement(EGenreResultat eGenre) const = 0;
    virtual CTString sModificateurAcces(std::uint32_t nDrapeaux) const = 0;
    virtual bool bTypeDisponible(std::uint16_t nCode) const = 0;

protected:
    // Makes the back end's type object.
    virtual PTypeGen pCreeType(stIdentiteType stIdentite) const = 0;
    // For a back end whose types change with its settings.
    void OublieTypes() { m_TypesSansAttributs.clear(); }

private:
    PTypeGen pNommeEtCree(stIdentiteType stIdentite) const;
    PTypeGen pTypeSansAttributs(EGenreElement eGenre, std::uint16_t nCode, CTStringView sNomHote) const;

    // Types are immutable, so one without attributes, as nearly all are, is made once for each name.
    template <typename Nom>
    using TCleType = std::tuple<EGenreElement, std::uint16_t, Nom>;
    struct stHachageType {
        using is_transparent = void;
        template <typename Nom>
        std::size_t operator()(const TCleType<Nom>& cle) const {
            const auto& [eGenre, nCode, sNom] = cle;
            return std::hash<CTStringView>()(sNom) ^ (static_cast<std::size_t>(eGenre) << 16 | nCode);
        }
    };
    mutable std::unordered_map<TCleType<CTString>, PTypeGen, stHachageType, std::equal_to<>> m_TypesSansAttributs;
    EPlateformeNoms m_ePlateforme;
};

}  // namespace vxjava
