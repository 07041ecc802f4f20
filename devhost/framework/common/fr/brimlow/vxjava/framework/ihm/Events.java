package fr.brimlow.vxjava.framework.ihm;

import fr.brimlow.vxjava.core.*;

/** The events that generated classes override, and their listeners. Nothing here ever raises one. */
public abstract class Events extends VXObjet {
    public void declarerGlobale(VXObjet[] parameters) {}
    protected final void erreurPassageParametreFenetre(int given, int missing) {}
    protected final void setValeurRenvoyee(VXObjet result) {}
    public void activationApplication() {}
    public void desactivationApplication() {}
    public void init() {}
    public void priseDeFocus() {}
    public void perteDeFocus() {}
    public void finInit() {}
    public void clicSurBoutonGauche() {}
    public void clicSurBoutonDroit() {}
    public void entreeChamp() {}
    public void sortieChamp() {}
    public void modification() {}
    public void selectionLigne() {}
    public void ouverturePopup() {}
    public void fermeturePopup() {}
    public void entreeSaisieLigne() {}
    public void sortieSaisieLigne() {}
    public void affichageLigne() {}
    public void enrouleDeroule() {}
    public void affichageMois() {}
    public void selectionJour() {}
    public void clicBtnAujourdhui() {}
    public void fermetureFenetre() {}
    public void changementTailleFenetre() {}
    public void incrementationSpin() {}
    public void decrementationSpin() {}
    public void recuperationProprieteValeur() {}
    public void affectationProprieteValeur() {}
    public void selectionOptionMenu() {}
    public void fling() {}
    public void scroll() {}
    public void scale() {}
    public void changementPosition() {}
    public void finLecture() {}
    public void clicSuivant() {}
    public void clicPrecedent() {}
    public void changementOrientation() {}
    public void chargementPublicite() {}
    public void erreurChargementPublicite() {}
    public void apresChargement() {}
    public void avantDechargement() {}
    public void fermetureFenetreFille() {}
    public VXObjet avantSuppressionParSwipe() { return null; }
    public VXObjet swipe() { return null; }
    public void apresSuppressionParSwipe() {}
    public VXObjet dndDebutGlisser() { return null; }
    public VXObjet dndLacher() { return null; }
    public void deplacementAuDoigt() {}
    public VXObjet clicBtnActionClavier() { return null; }
    public void trtMiseAJourWidget() {}
    public void appuiSurBoutonGauche() {}
    public void relacheBoutonGauche() {}
    public void doubleClicSurBoutonGauche() {}
    public void appuiSurBoutonDroit() {}
    public void relacheBoutonDroit() {}
    public void doubleClicSurBoutonDroit() {}
    public void toucheEnfoncee() {}
    public void toucheRelachee() {}
    public void toucheAppuyee() {}
    public void rouletteSouris() {}
    public void deplacement() {}
    public void changementTaille() {}
    public void survolSouris() {}
    public void appuiLong() {}

    public void activerEcoute() {}
    public final void activerEcouteurClic() {}
    public final void activerEcouteurDoubleTape() {}
    public final void activerEcouteurClavier() {}
    public final void activerEcouteurRoulette() {}
    public final void activerEcouteurFocus() {}
    public final void activerEcouteurMouvement() {}
    public final void activerEcouteurModification() {}
    public final void activerEcouteurSelection() {}
    public final void activerEcouteurExpansion() {}
    public final void activerEcouteurAffichageLigne() {}
    public final void activerEcouteurPopup() {}
    public final void activerEcouteurChamp() {}
    public final void activerEcouteurLongPress() {}
    public final void activerEcouteurGeste() {}
    public final void activerEcouteurGesteMultitouch() {}
    public final void activerEcouteurFinLecture() {}
    public final void activerEcouteurSelectionMenu() {}

    // An event with parameters is called back by name.
    public final void setCallbackPCode(String method) {}
    public final void setCallbackPCodeErrChargementPub(String method) {}
    public final void setCallbackPCodeFling(String method) {}
    public final void setCallbackPCodeScroll(String method) {}
    public final void setCallbackPCodeScale(String method) {}
}
