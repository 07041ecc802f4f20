#include "javagen/classes/java_classes.h"

#include "support/errors/error.h"
#include "translator/expressions/literals.h"
#include "translator/names/generated_type.h"

namespace vxjava {

void CClassesJava::GenereDebutCollection(const CTypeGen& type) {
    Java().Ligne(u"class {0} extends {1}", type.sNomClasse(),
                 m_Gen.bEstAndroid() ? u"VXCollProcAndroid" : u"VXCollProc");
    Java().OuvreBloc();
}

void CClassesJava::NoteMembre(CTStringView sNom, CTStringView sNomMembre, bool bStatique) {
    m_tabMembres.push_back({CTString(sNom), CTString(sNomMembre), bStatique});
}

void CClassesJava::GenereMembresParNom() {
    GenereRechercheParNom();
    GenereRechercheParIndice();
    m_tabMembres.clear();
}

void CClassesJava::GenereRechercheParNom() const {
    CTexteCode& java = Java();
    java.Ligne(u"protected VXObjet getMembreByName(String sNomMembre)");
    java.OuvreBloc();
    for (const stMembre& membre : m_tabMembres) {
        java.Ligne(u"if(sNomMembre.equals({0})) return {1};", sLitteralNom(membre.sNom), membre.sNomGenere);
    }
    java.Ligne(u"return super.getMembreByName(sNomMembre);");
    java.FermeBloc();
}

// A class's own members come first, then those of its base class.
void CClassesJava::GenereRechercheParIndice() const {
    CTexteCode& java = Java();
    java.Ligne(u"protected boolean getMembreByIndex(int nIndice, VXClasse.Membre membre)");
    java.OuvreBloc();
    java.Ligne(u"switch(nIndice)");
    java.OuvreBloc();
    int nIndice = 0;
    for (const stMembre& membre : m_tabMembres) {
        java.Ligne(
            u"case {0} : membre.m_refMembre = {1}; membre.m_strNomMembre = {2}; membre.m_bStatique = {3}; return true;",
            nIndice++, membre.sNomGenere, ChaineLitteraleJava(membre.sNom), sFormateBooleen(membre.bStatique));
    }
    java.Ligne(u"default: return super.getMembreByIndex(nIndice - {0}, membre);", nIndice);
    java.FermeBloc();
    java.FermeBloc();
    Utilise({u"VXClasse"});
}

void CClassesJava::RempliErreurHeritageMultiple(CXError& erreur, CTStringView sClasse, CTStringView sPremiereBase,
                                                CTStringView sToutesLesBases) {
    erreur.FixeErreur(EErreur::HeritageMultipleArchive, CValeurAffichee::Texte(sClasse),
                      CValeurAffichee::Texte(sPremiereBase), CValeurAffichee::Texte(sToutesLesBases),
                      CTexteDuModule(m_Gen.pszNomCible()));
}

}  // namespace vxjava
