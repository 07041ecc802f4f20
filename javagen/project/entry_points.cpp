#include "javagen/project/entry_points.h"

#include "hostapi/elements/open_window.h"
#include "translator/expressions/literals.h"

namespace vxjava {

void CPointsEntree::Genere() const {
    if (IExportAndroid* pAndroid = m_Gen.pGetExportAndroid()) {
        GenereLanceurAndroid();
        if (pAndroid->bDemarrageAuBoot()) GenereRecepteurBoot();
    } else {
        GenereMain();
    }
    MesurePremiereFenetre();
}

void CPointsEntree::GenereMain() const {
    CTexteCode& java = Java();
    java.Ligne();
    Javadoc(u"Point d'entrée principal du programme");
    java.Ligne(u"public static void main( String[] args )");
    java.OuvreBloc();
    GenereInitialisation(u"args");
    GenereLancerProjet();
    java.FermeBloc();
}

void CPointsEntree::GenereLanceurAndroid() const {
    CTexteCode& java = Java();
    Utilise({u"VXAbstractLanceur"});
    java.Ligne();
    Javadoc(u"Lancer de l'application Android");
    java.Ligne(u"public static class VXLanceur extends VXAbstractLanceur");
    java.OuvreBloc();
    java.Ligne(u"public void init()");
    java.OuvreBloc();
    GenereInitialisation(u"null");
    java.FermeBloc();
    java.Ligne(u"public void run()");
    java.OuvreBloc();
    GenereLancerProjet();
    java.FermeBloc();
    java.FermeBloc();
}

void CPointsEntree::GenereRecepteurBoot() const {
    CTexteCode& java = Java();
    m_Gen.Dependances().AjouteImport(u"android.content.*");
    java.Ligne();
    java.Ligne(u"public static class BootReceiver extends BroadcastReceiver");
    java.OuvreBloc();
    java.Ligne(u"public void onReceive(Context context, Intent intent)");
    java.OuvreBloc();
    java.Ligne(u"Intent i = new Intent(context, VXLanceur.class);");
    java.Ligne(u"i.addFlags(Intent.FLAG_ACTIVITY_NEW_TASK);");
    java.Ligne(u"i.putExtra(\"EXTRA_BOOT_START\", true);");
    java.Ligne(u"context.startActivity(i);");
    java.FermeBloc();
    java.FermeBloc();
}

void CPointsEntree::GenereInitialisation(CTStringView sArguments) const {
    m_Gen.Commentaire(u"// Appel des méthodes d'initialisation");
    Java().Ligne(u"{0}_InitProjet({1});", m_Gen.Projet().sNomClasse, sArguments);
}

void CPointsEntree::GenereLancerProjet() const {
    Java().Ligne();
    if (m_sPremiereFenetre.empty()) {
        m_Gen.Commentaire(u"// Projet sans première fenêtre : on exécute directement le code de fermeture du projet");
    }
    Java().Ligne(u"{0}.lancerProjet({1});", m_Gen.Projet().sAcces,
                 m_sPremiereFenetre.empty() ? u"null" : ChaineLitteraleJava(m_sPremiereFenetre));
}

void CPointsEntree::MesurePremiereFenetre() const {
    const std::unique_ptr<IFenetreHote> pFenetre = pOuvreFenetre(m_Gen.Export().Projet(), m_sPremiereFenetre);
    const auto nLit = [&](EPropChamp ePropriete) {
        return pFenetre ? pFenetre->nLitEntier(kIdFenetre, ePropriete).value_or(0) : 0;
    };
    stEtatProjetJava& projet = m_Gen.ProjetJava();
    projet.nLargeur = nLit(EPropChamp::LargeurInitiale);
    projet.nHauteur = nLit(EPropChamp::HauteurInitiale);
    projet.nOrientation = m_Gen.bEstAndroid() ? nLit(EPropChamp::Orientation) : 0;
}

}  // namespace vxjava
