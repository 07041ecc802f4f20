// The half of CExpressionsJava that serves declarations.
#include <algorithm>

#include "hostapi/code/class_description.h"
#include "javagen/expressions/java_expressions.h"
#include "javagen/names/type_mapping.h"
#include "translator/expressions/literals.h"
#include "translator/names/name_formatter.h"

namespace vxjava {

void CExpressionsJava::GenereTypeElement(const UstValeurTypee& stElement, const CListeAttributCommun* pAttributs) {
    const MotType nCode = nTypeCanonique(stElement.nType);
    if (!bEstCodeClasseOuStructure(nCode)) {
        Java().Ajoute(u", {0}", nCode);
        return NoteClassesGenre(eGenreDuType(nCode));
    }

    const PTypeGen pType = m_Gen.Noms().pTypeDepuisTypeHote(stElement, pAttributs);
    const CTStringView sNom = sNomDescription(stElement);
    const bool bDynamique = stElement.bEstDynamique() || (stElement.nType & kTypeObjetDynamique) == kTypeObjetDynamique;
    const CTString sCreation = sNom.empty() || bDynamique
                                   ? u"null"
                                   : Formate(u"new {0}({1})", pType->sNomClasse(), pType->sArgumentsConstruction());
    Java().Ajoute(
        u", new IVXAllocateur(){"
        u"public VXObjet creerInstance(){return {0};}\t"
        u"public int getTypeZK() {return {1};}\t\t"
        u"public boolean isDynamique(){return {2};}\t"
        u"public Class getClasseVX(){return {3};}\t\t}",
        sCreation, nCode, sFormateBooleen(bDynamique), m_Gen.Noms().FormateNomLitteral(sNom, pType->eGenre()));
    NoteClassesType(*pType);
    Utilise({u"IVXAllocateur"});
}

void CExpressionsJava::GenereEnregistrementGlobale(CTStringView sNomSource, CTStringView sNomGenere) {
    // A collection has no instance to register them with.
    if (m_Gen.Element().eGenre == EGenreElement::Collection) return;
    Java().Ligne(u"ajouterVariableGlobale({0},{1});", ChaineLitteraleJava(sNomSource), sNomGenere);
    Java().Ligne();
}

void CExpressionsJava::GenereValeurInitialeMembre(CTStringView sNom, UstExpression& stValeur) {
    const CTString sMembre = m_Gen.Noms().FormateNomMembre(sNom);
    const auto bEstCeMembre = [&](const CTString& sStatique) { return bEgalSansCasse(sStatique, sMembre); };
    if (std::ranges::any_of(m_Gen.Element().tabMembresStatiques, bEstCeMembre)) {
        Java().Ligne(u"{0}.setValeur({1});", sMembre, sOperande(&stValeur, EGenreResultat::Quelconque));
    }
}

void CExpressionsJava::NoteClassesTableau() {
    Utilise({u"VXTableauDynamique", u"VXTableauFixe", u"VXTableauSimple"});
}

void CExpressionsJava::NoteClassesTableauAssociatif() {
    Utilise({u"VXTableauAssociatif"});
}

void CExpressionsJava::NoteClassesType(const CTypeGen& type) {
    switch (type.nCode() & ~kDrapeauNull) {
        case ZKSTRUCTURE: return Utilise({u"VXStructure"});
        case kTypeStructureDynamique: return Utilise({u"VXStructure", u"VXInstanceDynamique"});
        case ZKDINO: return Utilise({type.sNomClasse(), u"VXInstance"});
        case kTypeAvanceDynamique: return Utilise({type.sNomClasse(), u"VXInstanceDynamique"});
        case ZKINSTANCE:
            return Utilise({u"VXClasse", type.bAttributActif(kAttributInstanceFD) ? u"VXInstanceFD" : u"VXInstance"});
        case kTypeClasseDynamique:
        case kTypeObjetDynamique:
            if (type.bAttributActif(kAttributReferenceFaible)) Utilise({u"VXInstanceDynamiqueRF"});
            return Utilise({u"VXClasse", u"VXInstanceDynamique"});
        default: return;
    }
}

void CExpressionsJava::NoteClassesGenre(EGenreResultat eGenre) {
    if (eGenre == EGenreResultat::Connexion || eGenre == EGenreResultat::SourceDonnees) {
        Utilise({GenreJava(eGenre).sEnveloppe});
    }
}

}  // namespace vxjava
