#include "translator/types/type_context.h"

#include "support/values/any.h"
#include "translator/declarations/declarations.h"
#include "translator/generator.h"
#include "translator/model/type_names.h"
#include "translator/routines/routine_info.h"
#include "translator/types/operator_codes.h"

namespace vxjava {

using enum ECodeNoeud;

namespace {

constexpr int kChiffresMax = 38;
constexpr int kDecimalesParDefaut = 6;

struct stTailleNombre {
    MotType nFamille;
    int32_t nOctets;
    MotType nType;
};

constexpr stTailleNombre kTaillesNombres[] = {
    {ZKUI4, 1, ZKUI1}, {ZKUI4, 2, ZKUI2}, {ZKUI4, 4, ZKUI4}, {ZKUI4, 8, ZKUI8}, {ZKI4, 1, ZKI1},
    {ZKI4, 2, ZKI2},   {ZKI4, 4, ZKI4},   {ZKI4, 8, ZKI8},   {ZKR8, 4, ZKR4},   {ZKR8, 8, ZKR8},
};

constexpr int32_t nLongueurMax(MotType nType) {
    return nType == ZKCHAINE_PASCAL ? 0xFF : nType == ZKDSTRW ? 0x3FFFFF80 : 0x7FFFFF00;
}

constexpr uint32_t nPrecision(int nChiffres, int nDecimales) {
    return nChiffres << 8 | nDecimales;
}

}  // namespace

std::optional<MotType> TypeDeTaille(MotType nType, int32_t nOctets) {
    for (const stTailleNombre& taille : kTaillesNombres) {
        if (taille.nFamille == nType && taille.nOctets == nOctets) return taille.nType;
    }
    return std::nullopt;
}

stTypeDeclare CContexteType::stAnalyseTypeDeclare(CTStringView sNomDeclare) {
    RelitAttributs(&m_stNoeud);
    if (!bAppliqueRegle(sNomDeclare) || !m_bAttributsValides) return {};

    const stTypeDeclare& resultat = m_stResultat;
    if (resultat.stType.nType == ZKMOT_GENRE && !(m_nOptions & kAccepteMotGenre)) return {};
    if (resultat.Attributs && !(m_nOptions & kSansControleAttributs) &&
        !Analyseur().bAccepteAttributs(*resultat.Attributs, resultat.stType, m_stNoeud.stPosition)) {
        return {};
    }
    return resultat;
}

bool CContexteType::bAppliqueRegle(CTStringView sNomDeclare) {
    UstExpression* const pTaille = m_stNoeud.pOperande1;
    switch (m_stNoeud.eCode) {
        case TypeBooleen: return bFixe({ZKBOOL});
        case TypeEntier: return bNombre(ZKI4, pTaille);
        case TypeEntierSansSigne: return bNombre(ZKUI4, pTaille);
        case TypeReel: return bNombre(ZKR8, pTaille);
        case TypeEntierSysteme: return bFixe({ZKUIX});
        case TypeMonetaire: return bFixe({ZKCY});
        case TypeNumerique: return bNumerique();
        case TypeOctet:
        case ConstanteNommee: return bFixe({ZKUI1});
        case TypeEntierCourt: return bFixe({ZKI2});
        case TypeEntierCourtSansSigne: return bFixe({ZKUI2});
        case TypeEntierLong: return bFixe({ZKI4});
        case TypeEntierLongSansSigne: return bFixe({ZKUI4});
        case TypeReelSimple: return bFixe({ZKR4});
        case TypeReelDouble: return bFixe({ZKR8});

        case TypeCaractere: return bFixe({m_Gen.bChainesAnsi() ? ZKCARA : ZKCARW});
        case TypeChaine: return bTexte(m_Gen.Evaluation().nTypeChaine(), pTaille);
        case TypeChaineUnicode: return bTexte(ZKDSTRW, pTaille);
        case TypeChaineAnsi: return bTexte(ZKDSTRA, pTaille);
        case TypeChaineFixe: return bTexte(ZKCHAINE_FIXE, pTaille);
        case TypeChaineAsciiz: return bTexte(ZKCHAINE_ASCIIZ, pTaille);
        case TypeChainePascal: return bTexte(ZKCHAINE_PASCAL, pTaille);
        case TypeBuffer: return bTexte(ZKBIN, pTaille);

        case TableauFixe: return bTableauFixe();
        case TableauDynamique: return bTableauDynamique(Analyseur().bTableauxAgrandissables());
        case TableauDynamiqueSimple: return bTableauDynamique(false);
        case TableauAgrandissable: return bTableauDynamique(true);
        case TableauAssociatif: return bTableauAssociatif();

        case TypeAutomation: return bAutomation();
        case TypeProcedure: return bProcedure();
        case Nom: return bTypeNommeAvecTaille();
        case Reference: return bElementCommeType();
        case TypeAvecComplement: return bTypeAvecComplement();

        case DeclarationComposee:
            m_Gen.Erreurs().Signale(EErreurGeneration::TypeNonDisponible, m_stNoeud.stPosition,
                                    {CTexteDuModule(NomTypeValeur(ZKCOMPOSEE)), CTexteDuModule(m_Gen.pszNomCible())});
            return sNomDeclare.empty();
        case DeclarationStructure:
        case DeclarationClasse:
        case DeclarationEnumeration:
        case DeclarationCombinaison: return bDeclareType(sNomDeclare);

        default: return bFixe({ZKCONVOYEUR});
    }
}

bool CContexteType::bDeclareType(CTStringView sNomDeclare) {
    m_stResultat.eStatut = EStatutType::Declaration;
    if (sNomDeclare.empty()) return true;

    const UstPosition& stPosition = m_stNoeud.stPosition;
    CListeErreursGeneration& erreurs = m_Gen.Erreurs();
    if (m_stNoeud.eCode == DeclarationClasse) {
        m_Gen.Declarations().GenereValeursInitiales(m_stNoeud);
    } else if (m_stNoeud.eCode == DeclarationEnumeration) {
        erreurs.SignaleNonDisponible(EErreurGeneration::EnumerationNonDisponible, stPosition, EDiffusion::Hote);
    } else if (m_stNoeud.eCode == DeclarationCombinaison) {
        erreurs.SignaleNonDisponible(EErreurGeneration::CombinaisonNonDisponible, stPosition, EDiffusion::Hote);
    } else if (!m_Gen.Traitement().bDeclareGlobales()) {
        erreurs.SignaleNonDisponible(EErreurGeneration::StructureLocale, stPosition);
    }
    return true;
}

bool CContexteType::bFixe(UstValeurTypee stType) {
    m_stResultat.stType = std::move(stType);
    return true;
}

bool CContexteType::bNombre(MotType nFamille, UstExpression* pTaille) {
    const std::shared_ptr<const CAny> pOctets = m_Gen.Evaluation().stEvalueExpression(pTaille).pConstante;
    if (!pOctets || pOctets->eType() != ZKI4) return bFixe({nFamille});
    const std::optional<MotType> nType = TypeDeTaille(nFamille, static_cast<int32_t>(pOctets->nEntier()));
    return nType && bFixe({*nType});
}

bool CContexteType::bNumerique() {
    if (!m_stNoeud.pOperande1) return bFixe({ZKDECIMAL, nPrecision(kChiffresMax, kDecimalesParDefaut)});

    // A precision that cannot be read or is out of range is left open.
    const int32_t nEntiers = EntierConstant(m_stNoeud.pOperande1).value_or(-1);
    const int32_t nDecimales = EntierConstant(m_stNoeud.pOperande2).value_or(0);
    const bool bValide = nEntiers >= 0 && nDecimales >= 0 && nEntiers <= kChiffresMax - nDecimales;
    return bFixe({ZKDECIMAL, bValide ? nPrecision(nEntiers + nDecimales, nDecimales) : 0});
}

bool CContexteType::bTexte(MotType nType, UstExpression* pTaille) {
    if (!pTaille) return (nType == ZKDSTRW || nType == ZKDSTRA || nType == ZKBIN) && bFixe({nType});
    const int32_t nLongueur = EntierConstant(pTaille).value_or(0);
    return nLongueur > 0 && nLongueur <= nLongueurMax(nType) && bFixe({nType, static_cast<uint32_t>(nLongueur)});
}

bool CContexteType::bAutomation() {
    if (!m_stNoeud.pOperande1) return bFixe({ZKAUTOMATION | kDrapeauDynamique});
    const UstValeurTypee stNom = m_Gen.Evaluation().stEvalueExpression(m_stNoeud.pOperande1).stType;
    return (bSeLitCommeTexte(stNom.nType) || stNom.nMot() == ZKCONVOYEUR) && bFixe({ZKAUTOMATION});
}

std::optional<int32_t> CContexteType::EntierConstant(UstExpression* pNoeud) {
    const std::shared_ptr<const CAny> pValeur = m_Gen.Evaluation().stEvalueExpression(pNoeud).pConstante;
    int32_t nValeur = 0;
    return pValeur && bEstSucces(pValeur->eLitEntier(nValeur)) ? std::optional(nValeur) : std::nullopt;
}

std::optional<CListeAttributCommun> CContexteType::RelitAttributs(const UstExpression* pNoeud) {
    UstAttributsDeclares stLus = pNoeud ? Analyseur().stLitAttributs(*pNoeud) : UstAttributsDeclares{};
    m_bAttributsValides &= stLus.bValides;
    return std::exchange(m_stResultat.Attributs, std::move(stLus.Liste));
}

stTypeDeclare CContexteType::stTypeDe(UstExpression* pNoeud, uint32_t nOptions) const {
    return m_Gen.Types().stTypeExpressionLocale(pNoeud, {}, nOptions);
}

}  // namespace vxjava
