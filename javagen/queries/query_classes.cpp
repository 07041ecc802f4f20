/*
 * Writes Java classes for queries, either those of the whole project, under a progress gauge, or
 * those attached to one window. Both ways lead to GenereClasseRequete, which opens the source file
 * and the class, then lets the query drive a CExportRequeteJava that fills in the body.
 */
#include "javagen/queries/query_classes.h"

#include "hostapi/application.h"
#include "hostapi/elements/element_service.h"
#include "hostapi/project.h"
#include "javagen/queries/messages.h"
#include "javagen/queries/query_exporter.h"
#include "translator/drivers/source_file.h"
#include "translator/model/generation_object.h"

namespace vxjava {

void CClassesRequetes::GenereRequetesProjet(HFenetre hParent) const {
    IExportGenerateur& exporteur = m_Gen.Export();
    const CTStringArray tabNoms = exporteur.Projet().Elements().ListeElements(ETypeElement::Requete);
    exporteur.OuvreJauge(static_cast<int>(tabNoms.size()), msg::kGenerationDesRequetes(), hParent);
    const IServiceRequetesHote& requetes = pGetApplicationHote()->Requetes();
    for (const CTString& sNom : tabNoms) {
        exporteur.DebutEtapeJauge(sNom);
        // A query that is not to be generated, or that the host does not find, still passes
        // through both gauge calls, so the steps match the count given to OuvreJauge.
        const IRequeteHote* pRequete = bEstGenere(sNom, ETypeElement::Requete) ? requetes.pGetRequete(sNom) : nullptr;
        if (pRequete) GenereClasseRequete(*pRequete);
        exporteur.FinEtapeJauge();
    }
    exporteur.FermeJauge();
}

void CClassesRequetes::GenereRequetesFenetre(const IFenetreHote& fenetre) const {
    for (const IRequeteHote* pRequete : fenetre.tabRequetes()) GenereClasseRequete(*pRequete);
}

void CClassesRequetes::GenereClasseRequete(const IRequeteHote& requete) const {
    const CTString sNom = requete.sGetNom();
    const CObjectGen* pObjet = m_Gen.Objets().pEmpileObjetGen(EGenreElement::Requete, sNom);
    // Leaving here comes before the file is opened and skips Depile, which is called only after a
    // push that gave an object.
    if (!pObjet) return;
    const CTString& sClasse = pObjet->Type().sNomClasse();

    CFichierSource fichier(m_Gen);
    fichier.Debute(u"Requête", sNom, EGenreElement::Requete);
    Java().Ligne(u"public class {0} extends VXDescRequeteVXR", sClasse);
    Java().OuvreBloc();
    CExportRequeteJava corps(requete, Java());
    requete.Exporte(corps);
    Java().FermeBloc();

    // Recorded only for classes whose body has been written.
    m_Gen.ProjetJava().tabClassesRequetes.push_back(sClasse);
    m_Gen.Objets().Depile();
    fichier.bTermineSansAttendre(sClasse, sNom);
}

}  // namespace vxjava
