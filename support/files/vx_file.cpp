/*
 * Reads, checks and writes the 20-byte header that starts a file, and tells a file's type from it.
 * The header held by the object plays two parts: before a read its type is the one asked for,
 * after a successful read it is what the file says. Reading and writing both take the header's
 * position and move it past the header, which is how a caller learns where the content starts.
 */
#include "support/files/vx_file.h"

#include <algorithm>

#include "platform/desktop.h"
#include "support/files/messages.h"
#include "support/streams/buffer.h"

namespace vxjava {
namespace {

constexpr uint32_t kSignature = 'K' | 'Z' << 8 | 'T' << 16;
// The signature and the fields of LitChamps: 4 + 4 + 4 + 2 + 1 + 1 + 2 + 2 = 20. A field added to
// one must be added to the other, and to bEcritEntete in the same order.
constexpr uint32_t kTailleEntete = 20;
constexpr uint8_t kVersionMajeure = 18;
constexpr uint32_t kTypesDeLaFamille[] = {2, 8, 0x102, 0x103};

// What follows the signature.
stEnteteVX LitChamps(CLecteurBorne& lecteur) {
    // Each call consumes bytes, so the order is the file's layout; a braced list guarantees
    // evaluation from left to right.
    return {.nTaille = lecteur.nLitU32(),
            .nType = lecteur.nLitU32(),
            .nVersionMineure = lecteur.nLitU16(),
            .nVersionMajeure = lecteur.nLitU8(),
            .nEdition = lecteur.nLitU8(),
            .nMot = lecteur.nLitU16(),
            .nLangue = lecteur.nLitU16()};
}

// The family type accepts any entry of the table, the "quelconque" type accepts whatever was read,
// and any other must match exactly.
bool bTypeAccepte(uint32_t nDemande, uint32_t nLu) {
    if (nDemande == kTypeFichierFamille) return std::ranges::count(kTypesDeLaFamille, nLu) > 0;
    return nDemande == kTypeFichierQuelconque || nDemande == nLu;
}

}  // namespace

template <typename... Inserts>
bool CVXFile::bRefuse(CTStringView sDebug, const CMessage& message, const Inserts&... inserts) {
    // The file's name goes after the caller's inserts, so a message must expect it last.
    m_erreur.FixeErreur(message, inserts..., CValeurAffichee::Texte(sNomComplet()));
    m_erreur.AjouteDebug(sDebug);
    m_erreur.AjouteInfo(ETypeInfoErreur::EIT_SRCFILE, sNomComplet());
    return false;
}

bool CVXFile::bOuvreEnLecture(const stLieu& lieu) {
    uint64_t nPosition = 0;
    if (bOuvre(lieu) && bLitEntete(nPosition)) return true;
    Ferme();
    return false;
}

bool CVXFile::bLitEntete(uint64_t& nPosition) {
    std::string sOctets;
    // A short read is let through here, so that a truncated header gets its own message below.
    if (!bPositionne(static_cast<int64_t>(nPosition)) || !bLitAuPlus(sOctets, kTailleEntete)) return false;
    const auto bTailleIncorrecte = [&](uint64_t nTailleLue) {
        return bRefuse(
            Formate(u"##(CVXFile)-Taille entete attendue=<{0}>, Taille entete lue=<{1}>##", kTailleEntete, nTailleLue),
            msg::kEnteteTaille);
    };

    CLecteurBorne lecteur(sOctets);
    if (const uint32_t nSignature = lecteur.nLitU32(); nSignature != kSignature) {
        return bRefuse(Formate(u"##(CVXFile)-Signature geree=<{0}>, signature lue=<{1}>##", kSignature, nSignature),
                       msg::kEnteteSignature, u"18.0");
    }
    const stEnteteVX lue = LitChamps(lecteur);
    if (!lecteur.bValide()) return bTailleIncorrecte(sOctets.size());
    if (!bTypeAccepte(m_entete.nType, lue.nType)) {
        return bRefuse(Formate(u"##(CVXFile)-Type demande=<{0}>, type lu=<{1}>##", m_entete.nType, lue.nType),
                       msg::kEnteteType);
    }
    // A header that says it is longer than the file is left to whatever reads past it.
    if (lue.nTaille < kTailleEntete) return bTailleIncorrecte(lue.nTaille);
    // Replaced only once every check has passed. A second read with this object then asks for the
    // exact type found, no longer for the family.
    m_entete = lue;
    // Moves by the size that the header declares, not by the 20 bytes read: from 0, a declared
    // size of 32 gives 32, and the stream itself is still at 20.
    nPosition += lue.nTaille;
    return true;
}

bool CVXFile::bEcritEntete(uint64_t& nPosition) {
    // The family is no type to write, so its first entry stands for it. The fields not named here
    // do not survive from a header read earlier.
    m_entete = {.nTaille = kTailleEntete,
                .nType = m_entete.nType == kTypeFichierFamille ? kTypesDeLaFamille[0] : m_entete.nType,
                .nVersionMajeure = kVersionMajeure,
                .nMot = m_entete.nMot,
                .nLangue = systeme::nLangueUtilisateur()};
    CVXBuffer octets;
    octets.EcritU32(kSignature).EcritU32(m_entete.nTaille).EcritU32(m_entete.nType);
    octets.EcritU16(m_entete.nVersionMineure).EcritU8(m_entete.nVersionMajeure).EcritU8(m_entete.nEdition);
    octets.EcritU16(m_entete.nMot).EcritU16(m_entete.nLangue);
    if (!bPositionne(static_cast<int64_t>(nPosition))) return false;
    if (!bEcrit(octets.sOctets())) {
        // Cut short: the header is only partly there.
        if (nDerniersEcrits() > 0) {
            m_erreur.AjouteDebug(
                Formate(u"##(IXStream)-A ecrire=<{0}>, ecrit=<{1}>##", kTailleEntete, nDerniersEcrits()));
            m_erreur.InsereMessage(msg::kEnteteIncomplete, CValeurAffichee::Texte(sNomComplet()));
        }
        return false;
    }
    nPosition += kTailleEntete;
    return true;
}

// -1 when the file does not open, 0 when it is shorter than a header or has another signature,
// else the type as read, which is not compared with the known ones.
int32_t nTypeFichierVX(const stLieu& lieu) {
    CDiskFile fichier;
    if (!fichier.bOuvre(lieu)) return -1;
    std::string sOctets;
    if (!fichier.bLit(sOctets, kTailleEntete)) return 0;
    CLecteurBorne lecteur(sOctets);
    return lecteur.nLitU32() == kSignature ? static_cast<int32_t>(LitChamps(lecteur).nType) : 0;
}

}  // namespace vxjava
