#include "support/locale/languages.h"

#include <algorithm>

#include "platform/desktop.h"
#include "support/messages/message.h"

namespace vxjava {
namespace {

constexpr std::uint32_t kLCIDUtilisateur = 0x0400;

struct stLangue {
    std::uint32_t nLangue;
    CMessage nom;
    std::uint32_t nIndiceA;
    std::uint32_t nIndiceB;
    CTStringView sCode;
    CTStringView sTag;
    std::uint32_t nLCID;
    std::uint32_t nCharset;
};

// Codes and tags are the host's, odd ones included: stored projects and resource folders rely on them.
const stLangue TableLangues[] = {
    {1, {28186, u"Français"}, 5, 5, u"FR", u"fr-FR", 0x040C, 0},
    {2, {28187, u"Anglais"}, 3, 3, u"GB", u"en-GB", 0x0809, 0},
    {3, {28327, u"Allemand"}, 1, 1, u"DE", u"de-DE", 0x0407, 0},
    {4, {28328, u"Américain"}, 2, 2, u"US", u"en-US", 0x0409, 0},
    {5, {28329, u"Australien"}, 4, 4, u"AU", u"en-AU", 0x0C09, 0},
    {6, {28330, u"Canadien français"}, 9, 9, u"CA", u"fr-CA", 0x0C0C, 0},
    {7, {28331, u"Danois"}, 6, 6, u"DA", u"da-DK", 0x0406, 0},
    {8, {28332, u"Espagnol"}, 7, 7, u"ES", u"es-ES", 0x040A, 0},
    {9, {28333, u"Finnois"}, 8, 8, u"FI", u"fi-FI", 0x040B, 0},
    {10, {28334, u"Islandais"}, 10, 10, u"IS", u"is-IS", 0x040F, 0},
    {11, {28335, u"Italien"}, 11, 11, u"IT", u"it-IT", 0x0410, 0},
    {12, {28336, u"Néerlandais"}, 12, 12, u"NL", u"nl-NL", 0x0413, 0},
    {13, {28337, u"Norvégien"}, 13, 13, u"NO", u"no-NO", 0x0414, 0},
    {14, {28338, u"Portugais"}, 14, 14, u"PT", u"pt-PT", 0x0816, 0},
    {15, {28339, u"Portugais brésilien"}, 15, 15, u"BR", u"pt-BR", 0x0416, 0},
    {16, {28340, u"Russe"}, 16, 16, u"RU", u"ru-RU", 0x0419, 204},
    {17, {28341, u"Suédois"}, 17, 17, u"SV", u"sv-SE", 0x041D, 0},
    {18, {28342, u"Tchèque"}, 18, 18, u"CS", u"cs-CZ", 0x0405, 238},
    {31, {28959, u"Arabe"}, 20, 19, u"AR", u"ar-SA", 0x0401, 178},
    {32, {28960, u"Bosniaque"}, 21, 20, u"BS", u"bs-BA", 0x0400, 238},
    {33, {28961, u"Bulgare"}, 22, 21, u"BG", u"bg-BG", 0x0402, 204},
    {34, {28962, u"Chinois traditionnel"}, 23, 22, u"ZH", u"zh-TW", 0x0404, 136},
    {35, {28963, u"Chinois simplifié"}, 24, 23, u"ZH", u"zh-CN", 0x0804, 134},
    {36, {28964, u"Coréen"}, 25, 24, u"KO", u"ko-KR", 0x0412, 129},
    {37, {28965, u"Croate"}, 26, 25, u"HR", u"hr-HR", 0x041A, 238},
    {38, {28966, u"Estonien"}, 27, 26, u"ET", u"et-EE", 0x0425, 186},
    {39, {28967, u"Grec"}, 28, 27, u"EL", u"el-GR", 0x0408, 161},
    {40, {28968, u"Hébreu"}, 29, 28, u"IW", u"he-IL", 0x040D, 177},
    {41, {28969, u"Hongrois"}, 30, 29, u"HU", u"hu-HU", 0x040E, 238},
    {42, {28970, u"Irlandais"}, 31, 30, u"IE", u"en-IE", 0x1809, 0},
    {43, {28971, u"Japonais"}, 32, 31, u"JA", u"ja-JP", 0x0411, 128},
    {44, {28972, u"Letton"}, 33, 32, u"LV", u"lv-LV", 0x0426, 186},
    {45, {28973, u"Lituanien"}, 34, 33, u"LT", u"lt-LT", 0x0427, 186},
    {46, {28974, u"Polonais"}, 35, 34, u"PL", u"pl-PL", 0x0415, 238},
    {47, {28975, u"Roumain"}, 36, 35, u"RO", u"ro-RO", 0x0418, 238},
    {48, {28976, u"Serbe"}, 37, 36, u"SR", u"sr-CS", 0x041A, 238},
    {49, {28977, u"Slovaque"}, 38, 37, u"SK", u"sk-SK", 0x041B, 238},
    {50, {28978, u"Slovène"}, 39, 38, u"SL", u"sl-SI", 0x0424, 238},
    {51, {28979, u"Thaï"}, 40, 39, u"TH", u"th-TH", 0x041E, 222},
    {52, {28980, u"Turc"}, 41, 40, u"TR", u"tr-TR", 0x041F, 162},
    {53, {28981, u"Vietnamien"}, 42, 41, u"VI", u"vi-VN", 0x042A, 163},
    {54, {25790, u"Afrikaans"}, 43, 42, u"AF", u"af_ZA", 0x0436, 0},
    {55, {25792, u"Bengali"}, 45, 43, u"BN", u"bn_IN", 0x0445, 1},
    {56, {25793, u"Biélorusse"}, 46, 44, u"BE", u"be_BY", 0x0423, 238},
    {57, {25795, u"Catalan"}, 48, 45, u"CA", u"ca_ES", 0x0403, 0},
    {58, {25798, u"Indonésien"}, 51, 46, u"ID", u"id_ID", 0x0421, 0},
    {59, {25800, u"Macédonien"}, 53, 47, u"MK", u"mk_MK", 0x042F, 238},
    {60, {25802, u"Pendjabi"}, 55, 48, u"PA", u"pa_IN", 0x0446, 1},
    {61, {25804, u"Sindhi"}, 56, 49, u"SD", u"ar_SD", 0x0459, 1},
    {65, {25870, u"Hindi"}, 57, 50, u"IN", u"hi-IN", 0x0439, 1},
    {19, {28343, u"Langue 1"}, 19, 201, u"1", u"", kLCIDUtilisateur, 1},
    {20, {28344, u"Langue 2"}, 19, 202, u"2", u"", kLCIDUtilisateur, 1},
    {21, {28345, u"Langue 3"}, 19, 203, u"3", u"", kLCIDUtilisateur, 1},
    {22, {28346, u"Langue 4"}, 19, 204, u"4", u"", kLCIDUtilisateur, 1},
    {23, {28347, u"Langue 5"}, 19, 205, u"5", u"", kLCIDUtilisateur, 1},
    {24, {28348, u"Langue 6"}, 19, 206, u"6", u"", kLCIDUtilisateur, 1},
    {25, {28349, u"Langue 7"}, 19, 207, u"7", u"", kLCIDUtilisateur, 1},
    {26, {28350, u"Langue 8"}, 19, 208, u"8", u"", kLCIDUtilisateur, 1},
    {27, {28351, u"Langue 9"}, 19, 209, u"9", u"", kLCIDUtilisateur, 1},
    {28, {28352, u"Langue 10"}, 19, 210, u"10", u"", kLCIDUtilisateur, 1},
    {29, {28353, u"Langue 11"}, 19, 211, u"11", u"", kLCIDUtilisateur, 1},
    {30, {28354, u"Langue 12"}, 19, 212, u"12", u"", kLCIDUtilisateur, 1},
    {62, {25808, u"Langue 13"}, 19, 213, u"13", u"", kLCIDUtilisateur, 1},
    {63, {25809, u"Langue 14"}, 19, 214, u"14", u"", kLCIDUtilisateur, 1},
    {64, {25825, u"Langue 15"}, 19, 215, u"15", u"", kLCIDUtilisateur, 1},
};

struct stPageDeCharset {
    std::uint32_t nCharset;
    std::uint32_t nPageDeCodes;
};

constexpr stPageDeCharset kPagesDeCodes[] = {
    {0, 1252},    // ANSI
    {128, 932},   // Shift-JIS
    {129, 949},   // Hangul
    {130, 1361},  // Johab
    {134, 936},   // GB2312
    {136, 950},   // Big5
    {161, 1253},  // Greek
    {162, 1254},  // Turkish
    {163, 1258},  // Vietnamese
    {177, 1255},  // Hebrew
    {178, 1256},  // Arabic
    {186, 1257},  // Baltic
    {204, 1251},  // Russian
    {222, 874},   // Thai
    {238, 1250},  // Eastern Europe
    {255, 1252},  // OEM
    {kPageUtf8, kPageUtf8},
};

const stLangue* pLangue(std::uint32_t nLangue) {
    const auto ligne = std::ranges::find(TableLangues, nLangue, &stLangue::nLangue);
    return ligne == std::end(TableLangues) ? nullptr : ligne;
}

template <typename T>
T Colonne(std::uint32_t nLangue, T stLangue::*pColonne, T siInconnue = {}) {
    const stLangue* pLigne = pLangue(nLangue);
    return pLigne ? pLigne->*pColonne : siInconnue;
}

}  // namespace

bool bLangueConnue(std::uint32_t nLangue) {
    return pLangue(nLangue) != nullptr;
}

CTString sNomLangue(std::uint32_t nLangue) {
    const stLangue* pLigne = pLangue(nLangue);
    return pLigne ? pLigne->nom() : u"";
}

CTStringView sCodeLangue(std::uint32_t nLangue) {
    return Colonne(nLangue, &stLangue::sCode);
}

CTStringView sTagLangue(std::uint32_t nLangue) {
    return Colonne(nLangue, &stLangue::sTag);
}

std::uint32_t nLCIDLangue(std::uint32_t nLangue) {
    return Colonne(nLangue, &stLangue::nLCID, kLCIDUtilisateur);
}

std::uint32_t nIndiceLangue(std::uint32_t nLangue) {
    return Colonne(nLangue, &stLangue::nIndiceB);
}

std::uint32_t nIndiceLangueB(std::uint32_t nLangue) {
    return nIndiceLangue(nLangue);
}

std::uint32_t nCharsetLangue(std::uint32_t nLangue) {
    return Colonne(nLangue, &stLangue::nCharset);
}

// The runtime numbers languages as index B does; the two lists part after Sindhi.
std::uint32_t nCodeLangueMoteur(std::uint32_t nLangue) {
    constexpr std::uint32_t kSindhi = 61;
    if (nLangue <= kSindhi || !pLangue(nLangue)) return nIndiceLangue(nLangue);
    return nIndiceLangue(kSindhi) + (nLangue - kSindhi);
}

std::uint32_t nCodePageCharset(std::uint32_t nCharset) {
    const auto ligne = std::ranges::find(kPagesDeCodes, nCharset, &stPageDeCharset::nCharset);
    return ligne == std::end(kPagesDeCodes) ? 0 : ligne->nPageDeCodes;
}

std::uint32_t hActiveClavierLangue(std::uint32_t nLangue) {
    return hActiveClavierLCID(nLCIDLangue(nLangue));
}

std::uint32_t hActiveClavierLCID(std::uint32_t nLCID) {
    return nLCID == 0 ? 0 : systeme::hActiveClavier(nLCID);
}

CListeLangue::CListeLangue(std::initializer_list<std::uint32_t> tabLangues) {
    for (const std::uint32_t nLangue : tabLangues) AjouteLangue(nLangue);
}

void CListeLangue::AjouteLangue(std::uint32_t nLangue) {
    const stLangue* pLigne = pLangue(nLangue);
    if (pLigne && nCherche(nLangue) < 0)
        m_tabLangues.push_back({nLangue, pLigne->nom(), pLigne->nIndiceA, pLigne->nIndiceB});
}

int CListeLangue::nCherche(std::uint32_t nLangue) const {
    const auto langue = std::ranges::find(m_tabLangues, nLangue, &stINFOLANGUE::nLangue);
    return langue == end() ? -1 : static_cast<int>(langue - begin());
}

CTString CListeLangue::sNomLangue(std::uint32_t nLangue) const {
    return nCherche(nLangue) < 0 ? u"" : vxjava::sNomLangue(nLangue);
}

std::uint32_t CListeLangue::nIndiceA(std::uint32_t nLangue) const {
    return nCherche(nLangue) < 0 ? 0 : Colonne(nLangue, &stLangue::nIndiceA);
}

}  // namespace vxjava
