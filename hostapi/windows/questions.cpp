/*
 * Asks the user a question with two to five buttons and answers the number of the one chosen,
 * counted from 1. nDialogue cuts a single message into title, captions and text, and hands them to
 * nQuestion. There the robot or unattended mode may answer first; otherwise a window library
 * procedure chosen by the number of buttons shows the question.
 */
#include "hostapi/windows/questions.h"

#include "hostapi/application.h"
#include "hostapi/windows/controls.h"
#include "hostapi/windows/messages.h"
#include "hostapi/windows/pilot.h"
#include "hostapi/windows/windows.h"

namespace vxjava {
namespace {

constexpr int kMinBoutons = 2;
constexpr int kMaxBoutons = 5;
constexpr int kPremierBouton = 1;
constexpr CTStringView kQuestionDeSecours = u"VX180Outil.CollDialogue.Question2Btn";

CTString sDoubleGuillemets(CTStringView sTexte) {
    return sRemplace(sTexte, u"\"", u"\"\"");
}

// The robot's answer; no answer when the question has to be shown.
int nPrepareQuestion(CTStringView sTexte) {
    nMoteurSetParent(hFenetreActive());
    if (!bSansUtilisateur()) return kQuestionSansReponse;

    IServicePilote* pRobot = pGetApplicationHote()->pGetServicePilote();
    // Unattended and without a robot, the first button is taken, so it should be a choice that can
    // stand without a user.
    if (!pRobot) return kPremierBouton;
    const int nReponse = pRobot->nGetReponse(kPremierBouton);
    pRobot->SignaleQuestion(sTexte, nReponse);
    return nReponse;
}

}  // namespace

int nDialogue(int nBoutons, int nDrapeaux, CTStringView sMessage) {
    // A count outside 2 to 5 answers the first button without asking anything.
    if (nBoutons < kMinBoutons || nBoutons > kMaxBoutons) return kPremierBouton;

    // Each call takes one line off the front of sMessage. For two buttons, the lines Title, Yes,
    // No, Save? leave "Save?" as the text, which may itself span several lines.
    const auto sLigneSuivante = [&sMessage] {
        const CTStringView sLigne = sMessage.substr(0, sMessage.find(kFinLigne));
        sMessage = sMilieu(sMessage, sLigne.size() + kFinLigne.size());
        return sLigne;
    };
    CTString sTitre(sLigneSuivante());
    if (sTitre.empty()) sTitre = pGetApplicationHote()->sGetNomProduit();
    std::vector<CTStringView> tabBoutons;
    while (std::ssize(tabBoutons) < nBoutons) tabBoutons.push_back(sLigneSuivante());
    return nQuestion(sTitre, sMessage, tabBoutons, nDrapeaux);
}

int nDialogueSimple(int nBoutons, CTStringView sMessage) {
    return nDialogue(nBoutons, 0, sMessage);
}

int nQuestion(CTStringView sTitre, CTStringView sTexte, std::span<const CTStringView> boutons, int nDrapeaux) {
    // Five buttons with an empty last caption become four, and so use the four-button procedure.
    if (boutons.size() == kMaxBoutons && boutons.back().empty()) boutons = boutons.first(kMaxBoutons - 1);
    CTStringArray tabTextes{sDoubleGuillemets(sTexte)};
    for (const CTStringView sBouton : boutons) tabTextes.push_back(sDoubleGuillemets(sBouton));

    // Only a positive answer ends here, so kQuestionSansReponse must not be positive; a robot that
    // answers 0 or less gets the question shown.
    if (const int nReponse = nPrepareQuestion(tabTextes.front()); nReponse > 0) return nReponse;
    if (!sTitre.empty()) DefinitTitreMessage(sDoubleGuillemets(sTitre));

    std::vector<CArgumentMoteur> tabArguments{nDrapeaux};
    tabArguments.insert(tabArguments.end(), tabTextes.begin(), tabTextes.end());
    CReponseMoteur reponse = ExecuteProcedure(Formate(u"QJQuestion{0}Btn", boutons.size()), tabArguments);
    // The second try is only for a missing two-button procedure; after any other error the
    // question may already have been shown. The error code is read before MoteurReprise recovers
    // the runtime for the new call.
    if (!reponse.bSucces() && boutons.size() == kMinBoutons && nMoteurCodeErreur() == kErreurProcedureInconnue) {
        MoteurReprise();
        reponse = ExecuteProcedure(kQuestionDeSecours, tabArguments);
    }
    return reponse.nEntier(kQuestionSansReponse);
}

int nQuestionNomSociete() {
    const CTStringView tabBoutons[] = {msg::kCreerFichierSignature.sTexte(), msg::kGarderFichierSignature.sTexte()};
    const int nReponse = nQuestion(msg::kTitreNomSociete(), msg::kQuestionNomSociete(), tabBoutons, 0);
    // Any other answer, including a failed question, keeps the old signature file.
    return nReponse == kNouveauFichierSignature ? nReponse : kAncienFichierSignature;
}

}  // namespace vxjava
