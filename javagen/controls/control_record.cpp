#include "javagen/controls/control_record.h"

#include "javagen/controls/control_kinds.h"
#include "translator/windows/control_names.h"

namespace vxjava {
namespace {

// The IDE keeps flags of its own above the low byte.
stGenreChamp SansDrapeaux(stGenreChamp genre) {
    if (genre.eGenre != EGenreChamp::Menu) genre.nSousType &= 0xFF;
    return genre;
}

CTStringView sSelonSource(ESourceDonnees eSource, CTStringView sSimple, CTStringView sDirect, CTStringView sMemoire) {
    if (eSource == ESourceDonnees::AccesDirect) return sDirect;
    return eSource == ESourceDonnees::EnMemoire ? sMemoire : sSimple;
}

bool bEstMultiligne(const CGenereChampJava& champ) {
    return champ.bSaisit(ETypeSaisie::Texte) && champ.bEstVrai(EPropChamp::Multiligne);
}

CTStringView sClasseZoneRepetee(const CGenereChampJava& champ) {
    ESourceDonnees eSourceZone = champ.eSource();
    // Android cannot browse a file row by row in a horizontal looper.
    const bool bHorizontaleAndroid = champ.bCible(kCibleActivite) && champ.nLit(EPropChamp::Vertical) == 0;
    if (eSourceZone == ESourceDonnees::AccesDirect && bHorizontaleAndroid) eSourceZone = ESourceDonnees::EnMemoire;
    return sSelonSource(eSourceZone, u"VXZoneRepetee", u"VXZoneRepeteeFichierAccesDirect",
                        u"VXZoneRepeteeFichierEnMemoire");
}

CTStringView sClasseColonne(const CGenereChampJava& champ) {
    using enum EGenreChamp;
    const auto eContenu = static_cast<EGenreChamp>(champ.Genre().nSousType);
    if (eContenu == Saisie && bEstMultiligne(champ)) return u"VXColonneTexteMultiLigne";
    switch (eContenu) {
        case Combo:
            return sSelonSource(champ.eSource(), u"VXColonneCombo", u"VXColonneComboFichierAccesDirect",
                                u"VXColonneComboFichierEnMemoire");
        case Interrupteur: return u"VXColonneInterrupteur";
        case Image: return u"VXColonneImage";
        case SuperChamp: return u"VXColonneConteneur";
        default: return u"VXColonneTexteSimple";
    }
}

}  // namespace

CGenereChampJava::CGenereChampJava(IContexteChamps& contexte, const IFenetreHote& fenetre, TIdChamp nId,
                                   stGenreChamp genre, TIdChamp nParent, int nIndiceOption)
    : m_contexte(contexte),
      m_fenetre(fenetre),
      m_nId(nId),
      m_nParent(nParent),
      m_genre(SansDrapeaux(genre)),
      m_genreParent(nParent == kIdFenetre ? stGenreChamp() : SansDrapeaux(fenetre.GetGenre(nParent))),
      m_nCibles(contexte.nCibles()),
      m_nIndiceOption(nIndiceOption) {}

bool CGenereChampJava::bEstGere() const {
    if (eGenre() == EGenreChamp::Menu) return bMenuDisponible(static_cast<EGenreMenu>(m_genre.nSousType), m_nCibles);
    return bGenreChampDisponible(eGenre(), m_nCibles);
}

bool CGenereChampJava::bEstMenu(EGenreMenu eGenreMenu) const {
    return eGenre() == EGenreChamp::Menu && m_genre.nSousType == static_cast<int>(eGenreMenu);
}

CTStringView CGenereChampJava::pszClasseChamp() const {
    using enum EGenreChamp;
    switch (eGenre()) {
        case ListeImage:
            return sSelonSource(eSource(), u"VXListeImage", u"VXListeImageFichierAccesDirect",
                                u"VXListeImageFichierEnMemoire");
        case Combo:
            return sSelonSource(eSource(), u"VXCombo", u"VXComboFichierAccesDirect", u"VXComboFichierEnMemoire");
        case Table:
            return sSelonSource(eSource(), u"VXTable", u"VXTableFichierAccesDirect", u"VXTableFichierEnMemoire");
        case Liste:
            return sSelonSource(eSource(), u"VXListe", u"VXListeFichierAccesDirect", u"VXListeFichierEnMemoire");
        case Saisie: return bEstMultiligne(*this) ? u"VXChampSaisieMultiLigne" : u"VXChampSaisieSimple";
        case ZoneRepetee: return sClasseZoneRepetee(*this);
        case Colonne:
        case ColonneHierarchique: return sClasseColonne(*this);
        case LigneZoneMultiligne:
            return bVoletNonActif(m_fenetre, m_nId, m_nIndiceOption) ? u"LigneZMLStatique" : u"LigneZMLDynamique";
        case Carte:
            if (bCible(kCibleActivite) && m_contexte.bCartesV1()) return u"VXChampCarte";
            break;
        case ChampFenetreInterne:
            if (!bEstVrai(EPropChamp::ScrollAuDoigt)) break;
            return bRempliParFichier() ? u"VXChampFenetreInterneFichier" : u"VXChampFenetreInterneExt";
        default: break;
    }
    const auto* pGenre = pDescriptionGenreChamp(eGenre());
    if (!pGenre) return {};
    return bCible(kCibleWidget) ? pGenre->sClasseWidget : pGenre->sClasse;
}

std::optional<CTString> CGenereChampJava::sGetNomChamp() const {
    return sNomElementOuOption(m_fenetre, m_nId, m_nParent, m_nIndiceOption);
}

std::optional<st9Images> CGenereChampJava::Decoupe(EPropChamp ePropriete) const {
    return Lit9Images(Lit(ePropriete).value_or(CAny()));
}

std::optional<stImage> CGenereChampJava::DescriptionImage() const {
    const bool bVignettes = eGenre() == EGenreChamp::ListeImage;
    return m_fenetre.GetDescriptionImage(m_nId, bVignettes ? EPropChamp::ModeImageVignette : EPropChamp::ModeImage);
}

std::unique_ptr<IStyleHote> CGenereChampJava::pStyle() const {
    return m_fenetre.pGetStyle(eGenre() == EGenreChamp::Colonne ? m_nParent : m_nId);
}

bool CGenereChampJava::bRempliParFichier() const {
    return eSource() == ESourceDonnees::AccesDirect || eSource() == ESourceDonnees::EnMemoire;
}

}  // namespace vxjava
