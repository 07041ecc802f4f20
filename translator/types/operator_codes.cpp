#include "translator/types/operator_codes.h"

namespace vxjava {

namespace {

using enum ECodeNoeud;

struct stVariantes {
    ECodeNoeud eBase;
    ECodeNoeud eEntiers = Aucun;
    ECodeNoeud eReels = Aucun;
    ECodeNoeud eTextes = Aucun;
    ECodeNoeud eBooleens = Aucun;
};

constexpr stVariantes kVariantes[] = {
    {Plus, PlusEntiers, PlusReels, PlusTextes},
    {Moins, MoinsEntiers, MoinsReels},
    {Multiplie, MultiplieEntiers, MultiplieReels},
    {Divise, DiviseEntiers, DiviseReels},
    {Modulo, ModuloEntiers},
    {Egal, EgalEntiers, EgalReels, EgalTextes},
    {Different, DifferentEntiers, DifferentReels, DifferentTextes},
    {Inferieur, InferieurEntiers, InferieurReels, InferieurTextes},
    {InferieurOuEgal, InferieurOuEgalEntiers, InferieurOuEgalReels, InferieurOuEgalTextes},
    {Superieur, SuperieurEntiers, SuperieurReels, SuperieurTextes},
    {SuperieurOuEgal, SuperieurOuEgalEntiers, SuperieurOuEgalReels, SuperieurOuEgalTextes},
    {.eBase = PresqueEgal, .eTextes = PresqueEgalTextes},
    {.eBase = SoupleEgal, .eTextes = SoupleEgalTextes},
    {.eBase = CommencePar, .eTextes = CommenceParTextes},
    {.eBase = CommenceParSouple, .eTextes = CommenceParSoupleTextes},
    {.eBase = CommenceParTresSouple, .eTextes = CommenceParTresSoupleTextes},
    {.eBase = Et, .eBooleens = EtBooleens},
    {.eBase = EtParesseux, .eBooleens = EtParesseuxBooleens},
    {.eBase = Ou, .eBooleens = OuBooleens},
    {.eBase = OuParesseux, .eBooleens = OuParesseuxBooleens},
    {.eBase = Non, .eBooleens = NonBooleen},
};

ECodeNoeud eVariante(const stVariantes& variantes, MotType nGauche, MotType nDroite) {
    if (bEstTypeTexte(nGauche) && bEstTypeTexte(nDroite)) return variantes.eTextes;
    if (nGauche != nDroite) return Aucun;
    switch (nGauche) {
        case ZKI4: return variantes.eEntiers;
        case ZKR8: return variantes.eReels;
        case ZKBOOL: return variantes.eBooleens;
        default: return Aucun;
    }
}

}  // namespace

ECodeNoeud eCodeDeBase(ECodeNoeud eCode) {
    if (eCode < EtBooleens) return eCode;
    for (const stVariantes& v : kVariantes) {
        if (eCode == v.eEntiers || eCode == v.eReels || eCode == v.eTextes || eCode == v.eBooleens) return v.eBase;
    }
    return eCode;
}

ECodeNoeud eCodeTypee(ECodeNoeud eCode, MotType nGauche, MotType nDroite) {
    for (const stVariantes& variantes : kVariantes) {
        if (variantes.eBase != eCode) continue;
        const ECodeNoeud eTypee = eVariante(variantes, nGauche, nDroite);
        return eTypee == Aucun ? eCode : eTypee;
    }
    return eCode;
}

}  // namespace vxjava
