#include "translator/windows/window_routines.h"

#include "translator/generator.h"
#include "translator/names/name_formatter.h"
#include "translator/routines/routine_writer.h"

namespace vxjava {
namespace {

CTString sNomAncetre(CTStringView sNom, int nRang) {
    return sNom.empty() ? u"" : Formate(u"{0}_Ancestor_{1}", sNom, nRang);
}

}  // namespace

void CGenereTraitementsFenetre::GenereEvenements(const stChampGen& champ) {
    const auto tabTraitements = m_Fenetre.code.tabTraitements(champ.sNomQualifie);
    if (tabTraitements.empty()) return m_Gen.Commentaire(u"// Pas de traitement pour le champ {0}", champ.sNomQualifie);

    m_Fenetre.sProprietaire = champ.sNomQualifie;
    std::vector<TypeTraitement> tabGeneres;
    for (ITraitementHote* pTraitement : tabTraitements) {
        const CTString sMethode(m_Cible.pszNomMethodeEvenement(pTraitement->nType(), champ.eGenre()));
        if (bGenereEvenement(*pTraitement, sMethode, champ.eGenre(), false)) tabGeneres.push_back(pTraitement->nType());
    }
    m_Cible.GenereEcouteurs(champ.eGenre(), tabGeneres);
}

bool CGenereTraitementsFenetre::bGenereEvenement(ITraitementHote& traitement, const CTString& sMethode,
                                                 EGenreChamp eGenre, bool bAncetre) {
    stOuvertureTraitement ouverture{
        .nTypeChamp = static_cast<int>(eGenre), .sMethodeEvenement = sMethode, .bEstAncetre = bAncetre};
    if (traitement.nType() != kDeclarationsGlobales) {
        int nRang = 0;
        for (ITraitementHote* pAncetre : traitement.tabAncetres()) {
            const CTString sAncetre = sNomAncetre(sMethode, ++nRang);
            if (bGenereEvenement(*pAncetre, sAncetre, eGenre, true)) ouverture.tabAncetres.push_back(sAncetre);
        }
    }
    const auto eProprietaire = eGenre == EGenreChamp::Fenetre ? EProprietaire::Fenetre : EProprietaire::Champ;
    return CGenereTraitements(m_Gen).bGenereEvenement(traitement, eProprietaire, std::move(ouverture));
}

void CGenereTraitementsFenetre::GenereProcedures(const stChampGen& champ) {
    const auto tabProcedures = m_Fenetre.code.tabProcedures(champ.sNomQualifie);
    if (tabProcedures.empty()) return;

    m_Fenetre.sProprietaire = champ.sNomQualifie;
    m_Gen.Texte().LignesVides(2);
    GenereBandeau(m_Gen, u"Procédures utilisateur de", champ.sNomQualifie);
    for (ITraitementHote* pProcedure : tabProcedures) bGenereProcedureLocale(*pProcedure, pProcedure->sNom(), false);
}

bool CGenereTraitementsFenetre::bGenereProcedureLocale(ITraitementHote& traitement, const CTString& sNom,
                                                       bool bAncetre) {
    stOuvertureTraitement ouverture{.sNom = sNom, .bEstAncetre = bAncetre};
    int nRang = 0;
    for (ITraitementHote* pAncetre : traitement.tabAncetres()) {
        const CTString sAncetre = sNomAncetre(sNom, ++nRang);
        if (bGenereProcedureLocale(*pAncetre, sAncetre, true)) {
            ouverture.tabAncetres.push_back(CFormatNameGen::FormateNomTraitement(sAncetre));
        }
    }
    return CGenereTraitements(m_Gen).bGenereProcedure(traitement, EProprietaire::ProcedureLocale, std::move(ouverture));
}

}  // namespace vxjava
