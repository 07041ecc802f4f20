/*
 * Translates one opened routine at a time into the text of a Java method and appends it to the
 * generator's current text. Each operation builds a CTraitementOuvert before translating, and what
 * follows reads the open routine through m_Gen.Traitement(), so that object has to outlive the
 * last use of the routine's names. The translation itself comes from CGenereMethode, whose empty
 * result means failure; the operations differ in what they write then and in how they treat a
 * method without code.
 */
#include "translator/routines/routine_writer.h"

#include "translator/generator.h"
#include "translator/routines/method_writer.h"
#include "translator/routines/open_routine.h"

namespace vxjava {
namespace {

void CommenteEchec(CGenereCodeSourceGen& gen) {
    gen.Commentaire(u"// Erreur lors de la génération du traitement : {0}.{1}", gen.Traitement().sNomObjet(),
                    gen.Traitement().sNom());
}

// Native code keeps its own TABs, which must not count as indentation.
void AjouteMethode(CGenereCodeSourceGen& gen, const stMethode& methode) {
    gen.Texte().AjouteBlocIndente(methode.Texte, false);
}

}  // namespace

bool CGenereTraitements::bGenereProcedure(ITraitementHote& traitement, EProprietaire eProprietaire,
                                          stOuvertureTraitement stOuverture, const std::function<bool()>& bEstValide) {
    const CTraitementOuvert ouvert(m_Gen, traitement, std::move(stOuverture));
    // The order matters: bEstValide is called only for an active routine, and either refusal
    // returns before this function writes anything.
    if (!ouvert.bEstActif() || (bEstValide && !bEstValide())) return false;
    const auto methode = CGenereMethode(m_Gen, eProprietaire).Genere();
    if (methode) {
        AjouteMethode(m_Gen, *methode);
    } else {
        CommenteEchec(m_Gen);
    }
    return methode.has_value();
}

bool CGenereTraitements::bGenereEvenement(ITraitementHote& traitement, EProprietaire eProprietaire,
                                          stOuvertureTraitement stOuverture) {
    // Copied before the next line moves stOuverture away; the failure comment below still needs
    // it.
    const CTString sDescription = stOuverture.sDescription;
    const CTraitementOuvert ouvert(m_Gen, traitement, std::move(stOuverture));
    const auto methode = ouvert.bEstActif() ? CGenereMethode(m_Gen, eProprietaire).Genere() : std::nullopt;
    if (!methode) {
        CommenteEchec(m_Gen);
        if (!sDescription.empty()) m_Gen.Commentaire(u"// Traitement introuvable : {0}", sDescription);
        return false;
    }

    CInfoGenTraitement& info = m_Gen.Traitement();
    CListeErreursGeneration& erreurs = m_Gen.Erreurs();
    // An event without code is normally dropped. The one of type kFinInitialisation is kept when
    // errors outside the kCategorieProjet bits are counted, so that its method can carry them.
    const bool bPorteDesErreurs =
        info.nTypeTraitement() == kFinInitialisation && erreurs.nCompteErreursSansTraitement(~kCategorieProjet) > 0;
    if (!methode->bContientCode && !bPorteDesErreurs) return false;
    if (info.m_sNomMethode.empty()) {
        info.EffaceErreur();
        erreurs.Signale(EErreurGeneration::TraitementIgnore, std::nullopt,
                        {CValeurAffichee::Texte(info.sNom()), CTexteDuModule(m_Gen.pszNomCible())});
        // No method of the framework would run it: it stays in the class, with the call that raises its error, as
        // comments that javac does not judge.
        CTexteCode ignore = m_Gen.NouveauTexte();
        // The error call goes in first and the method after it, so that CommenteTexte turns both
        // into comments together before they join the current text.
        erreurs.GenereAppelErreurGeneration(ignore, info.sJournalErreurs());
        ignore.AjouteBlocIndente(methode->Texte, false);
        ignore.CommenteTexte();
        m_Gen.Texte().AjouteBlocIndente(ignore);
        return false;
    }

    m_Gen.Texte().Ligne();
    m_Gen.Commentaire(u"/**");
    m_Gen.Commentaire(u" * Traitement: {0}", info.sNom());
    m_Gen.Commentaire(u" */");
    AjouteMethode(m_Gen, *methode);
    return true;
}

std::optional<CTString> CGenereTraitements::sGenereCodeElement(ITraitementHote& traitement) {
    const CTraitementOuvert ouvert(m_Gen, traitement, {});
    const CInfoGenTraitement& info = m_Gen.Traitement();
    const auto methode = ouvert.bEstActif() ? CGenereMethode(m_Gen, EProprietaire::Projet).Genere() : std::nullopt;
    if (!methode) {
        m_Gen.Commentaire(u"// Traitement introuvable : {0} de {1}",
                          info.bEstCodeInit() ? u"Déclaration" : u"Terminaison", info.sNomObjet());
        return std::nullopt;
    }
    if (!methode->bContientCode) return std::nullopt;

    m_Gen.Texte().Ligne();
    m_Gen.Commentaire(u"// Code de {0} de {1}", info.bEstCodeInit() ? u"déclaration" : u"terminaison",
                      info.sNomObjet());
    AjouteMethode(m_Gen, *methode);
    // The name is copied into the result before ouvert closes the routine that info refers to.
    return info.m_sNomMethode;
}

}  // namespace vxjava
