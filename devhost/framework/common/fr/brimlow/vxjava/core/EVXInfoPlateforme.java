package fr.brimlow.vxjava.core;

/** What an Android project says about the screen that it was designed for. */
public enum EVXInfoPlateforme {
    DPI_ECRAN, HAUTEUR_BARRE_SYSTEME, HAUTEUR_BARRE_TITRE, HAUTEUR_ACTION_BAR, HAUTEUR_BARRE_BAS, HAUTEUR_ECRAN, LARGEUR_ECRAN
}
