// One value of a SELON case, reduced to the comparison that selects it.
#pragma once

namespace vxjava {

struct UstExpression;

enum class EGenreCas {
    AutreCas = 0,
    Egal = 2,
    Different = 3,
    Superieur = 4,
    SuperieurOuEgal = 5,
    Inferieur = 6,
    InferieurOuEgal = 7,
    EntreBornesExclues = 8,
    EntreMinInclus = 9,
    EntreMaxInclus = 10,
    EntreBornesIncluses = 11,
    EgalSouple = 12,
    EgalTresSouple = 13,
    CommencePar = 14,
    CommenceParSouple = 15,
    CommenceParTresSouple = 16,
};

struct UstCasSelon {
    EGenreCas eGenre = EGenreCas::AutreCas;
    UstExpression* pValeur1 = nullptr;
    UstExpression* pValeur2 = nullptr;  // the upper bound of an interval
};

}  // namespace vxjava
