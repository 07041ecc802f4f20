#include "translator/routines/routine_info.h"

#include "translator/generator.h"

namespace vxjava {
namespace {

bool bEstCodeElement(TypeTraitement nType, int nNumero) {
    using enum EFamilleTraitement;
    const EFamilleTraitement e = eFamille(nType);
    return (e == Classe || e == Projet || e == Collection) && nNumeroTraitement(nType) == nNumero;
}

}  // namespace

bool bEstNomConstructeur(CTStringView sNom) {
    return bEgalSansCasse(sNom, u"Constructeur") || bEgalSansCasse(sNom, u"Constructor");
}

bool bEstNomDestructeur(CTStringView sNom) {
    return bEgalSansCasse(sNom, u"Destructeur") || bEgalSansCasse(sNom, u"Destructor");
}

CInfoGenTraitement::CInfoGenTraitement(CGenereCodeSourceGen& gen, ITraitementHote& hote,
                                       stOuvertureTraitement stOuverture)
    : m_TextePrologue(gen.NouveauTexte()),
      m_Variables(gen),
      m_Hote(hote),
      m_stOuverture(std::move(stOuverture)),
      m_nType(hote.nType()),
      m_sNomObjet(gen.Objets().sNomObjetCourant()),
      m_eGenreElement(gen.Element().eGenre),
      m_bContexteStatique(gen.Element().bCodeGlobal) {
    if (m_stOuverture.sNom.empty()) m_stOuverture.sNom = hote.sNom();
}

bool CInfoGenTraitement::bEstEvenement() const {
    return m_nType != kDeclarationsGlobales && eFamille(m_nType) <= EFamilleTraitement::MessageSysteme;
}

bool CInfoGenTraitement::bEstCodeInit() const {
    return bEstCodeElement(m_nType, nNumeroTraitement(kDeclarationProjet));
}

bool CInfoGenTraitement::bEstCodeFermeture() const {
    return bEstCodeElement(m_nType, nNumeroTraitement(kTerminaisonProjet));
}

bool CInfoGenTraitement::bEstStatique() const {
    return m_bContexteStatique ||
           ((bEstCodeInit() || bEstCodeFermeture()) && eFamille(m_nType) != EFamilleTraitement::Projet);
}

void CInfoGenTraitement::JournaliseErreur(const UstErreurHote& stErreur) {
    if (bEnErreur()) m_sJournal += kFinLigne;
    AjouteFormate(m_sJournal, u"Erreur sur l'objet: {0}\r\n", m_sNomObjet);
    AjouteFormate(m_sJournal, u"\tTraitement : {0} ({1})\r\n", sNom(), nNumeroTraitement(m_nType));
    if (stErreur.nCode != -1) AjouteFormate(m_sJournal, u"\tCode: {0}\r\n", stErreur.nCode);
    if (!stErreur.sMessage.empty()) AjouteFormate(m_sJournal, u"\tMessage: {0}\r\n", stErreur.sMessage);
    if (const UstPositionErreur& stPosition = stErreur.stPosition; stPosition.nLigne != -1) {
        AjouteFormate(m_sJournal, u"\tLigne : {0}, Colonne : {1}\r\n", stPosition.nLigne, stPosition.nColonne);
    }
    m_sJournal += kFinLigne;
}

CTString CInfoGenTraitement::sNomTemporaire(CTStringView sPrefixe) {
    return Concatene(sPrefixe, m_nTemporaires++);
}

}  // namespace vxjava
