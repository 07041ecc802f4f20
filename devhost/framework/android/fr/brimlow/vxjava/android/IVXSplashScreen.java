package fr.brimlow.vxjava.android;

import fr.brimlow.vxjava.framework.ihm.IVXDegrade;

/** What an application shows while it starts. A resource identifier of 0 stands for none. */
public interface IVXSplashScreen {
    int getIdImageFond();
    int getIdNomApplication();
    int getIdInfoVersion();
    int getIdLogo();
    int getIdMessageChargement();
    boolean isAvecAnimationChargement();
    int getCouleurLibelle();
    int getCouleurFond();
    IVXDegrade getFondDegrade();
}
