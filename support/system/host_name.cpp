/*
 * Answers the machine's name and its IPv4 address, each looked up on first use and then kept in a
 * member. The address is found from the name, so sGetAdresse() goes through sGetNomHote().
 */
#include "support/system/host_name.h"

#include "platform/network.h"
#include "support/errors/error.h"

namespace vxjava {
namespace {

const CMessage kEchecNomMachine{28569, u"Echec de la récupération du nom de la machine."};

}  // namespace

const CTString& CNetFile::sGetNomHote(CErreurFacultative erreur) {
    // An empty member means that no name is known yet, so a failed lookup is tried again on the
    // next call.
    if (!m_sNomHote.empty()) return m_sNomHote;
    std::string sNom;
    const int nCode = systeme::nLitNomHote(sNom);
    if (nCode == 0) {
        m_sNomHote = sDepuisUtf8Ou1252(sNom);
    } else if (erreur) {
        erreur->FixeErreur(kEchecNomMachine);
        erreur->FixeErreurSysteme(nCode);
    }
    return m_sNomHote;
}

const CTString& CNetFile::sGetAdresse() {
    if (m_sAdresse.empty())
        m_sAdresse = sDepuisUtf8(systeme::AdresseIPv4(sVersUtf8(sGetNomHote())).value_or("0.0.0.0"));
    return m_sAdresse;
}

}  // namespace vxjava
