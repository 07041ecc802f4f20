// How the module keeps the user informed: trace lines, progress, message boxes and questions.
#pragma once

#include "hostapi/window_handle.h"
#include "support/messages/message.h"

namespace vxjava {

class IServiceTrace {
public:
    virtual ~IServiceTrace() = default;
    virtual void Trace(int nNiveau, CTStringView sDescription, CTStringView sTexte) = 0;
};

// A progress window. Destroying it closes it.
class IJaugePatience {
public:
    virtual ~IJaugePatience() = default;

    virtual void FixeAnimation(CTStringView sImage, int nImages) = 0;
    virtual void DebutEtape(CTStringView sLibelle) = 0;  // empty for no caption
    virtual void FinEtape() = 0;
    virtual void FixeDetail(CTStringView sDetail) = 0;
    // The work stops before its last step.
    virtual void SignaleEchec() = 0;
    // Lets the window repaint during a long wait.
    virtual void Rafraichit() = 0;
};

enum class EIcone { Aucune, Information, Question, Avertissement, Erreur };

class IServiceQuestions {
public:
    virtual ~IServiceQuestions() = default;

    virtual void AfficheMessage(EIcone eIcone, CTStringView sTexte) = 0;
    virtual bool bDemandeOuiNon(EIcone eIcone, CTStringView sQuestion) = 0;

    // The text holds one line for each button's caption, then the question. Answers the button chosen, from 1,
    // or 0 when nobody chose.
    virtual int nDemande(EIcone eIcone, int nBoutons, CTStringView sTexte) = 0;
};

}  // namespace vxjava
