#include "javagen/names/java_names.h"

#include "hostapi/catalog/advanced_types.h"
#include "hostapi/code/class_description.h"
#include "javagen/names/java_type.h"
#include "javagen/names/type_mapping.h"

namespace vxjava {

// An advanced type is a class of the framework, not a generated one.
CTString CFormatNameJava::sNomClasse(CTStringView sNom, EGenreElement eGenre) const {
    const stTypeAvance* pType = eGenre == EGenreElement::TypeAvance ? pGetDinoJava(sNom, m_nCibles) : nullptr;
    return pType ? CTString(pType->sClasse) : FormateNomClasse(sNom, eGenre);
}

CTString CFormatNameJava::FormateNomLitteral(CTStringView sNom, EGenreElement eGenre) const {
    if (sNom.empty()) return eGenre == EGenreElement::Classe ? u"VXClasse.class" : u"null";
    return sNomClasse(sNom, eGenre) + u".class";
}

CTString CFormatNameJava::FormateTypeHote(const UstValeurTypee& stType) const {
    if (stType.nCode() != ZKCOMPOSEE && !bEstCodeClasseOuStructure(stType.nType)) {
        return CTString(pszClasseEnveloppe(eGenreDuType(stType.nType)));
    }
    const CTStringView sNom = sNomDescription(stType);
    return sNom.empty() ? u"VXObjetDynamique" : sNomClasse(sNom, nGenreDepuisCodeType(stType.nType));
}

PTypeGen CFormatNameJava::pCreeType(stIdentiteType stIdentite) const {
    const stTypeAvance* pTypeAvance = nullptr;
    if (stIdentite.eGenre == EGenreElement::TypeAvance) {
        pTypeAvance = pGetDinoJava(stIdentite.sNomHote, m_nCibles);
        stIdentite.sNomClasse = sNomClasse(stIdentite.sNomHote, stIdentite.eGenre);
    }
    return std::make_shared<CTypeJava>(std::move(stIdentite), pTypeAvance);
}

CTString CFormatNameJava::sModificateurAcces(uint32_t nDrapeaux) const {
    CTString sModificateur = (nDrapeaux & kMembrePrive)     ? u"private"
                             : (nDrapeaux & kMembreProtege) ? u"protected"
                                                            : u"public";
    if (nDrapeaux & kMembreStatique) sModificateur += u" static";
    return sModificateur;
}

int CFormatNameJava::nCodeTypeCible(uint16_t nCode) const {
    return nTypeCanonique(nCode);
}
EGenreResultat CFormatNameJava::nGenreDepuisType(uint16_t nCode) const {
    return eGenreDuType(nCode);
}
bool CFormatNameJava::bTypeDisponible(uint16_t nCode) const {
    return bTypeGere(nCode);
}
CTStringView CFormatNameJava::pszAccesseur(EGenreResultat eGenre) const {
    return GenreJava(eGenre).sAccesseur;
}
CTStringView CFormatNameJava::pszClasseEnveloppe(EGenreResultat eGenre) const {
    return GenreJava(eGenre).sEnveloppe;
}
CTStringView CFormatNameJava::pszTypeCible(EGenreResultat eGenre) const {
    return GenreJava(eGenre).sTypeJava;
}
EGenreResultat CFormatNameJava::nGenreElement(EGenreResultat eGenre) const {
    return GenreJava(eGenre).eElement;
}

}  // namespace vxjava
