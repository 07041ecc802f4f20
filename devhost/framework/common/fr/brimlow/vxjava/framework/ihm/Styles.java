package fr.brimlow.vxjava.framework.ihm;

/** The style statements of every kind of control. Colours are 0xBBGGRR. */
public abstract class Styles extends Properties {
    public static final class Font {}
    public static final class Frame {}

    public static Font creerPolice(String name, double height, int style, int... attributes) { return new Font(); }
    public static Frame creerCadre(int type, int light, int dark, int width, int height) { return new Frame(); }
    public static Frame creerCadre9Images(String image, int[] modes, int[] margins, int... opacityAndStates) {
        return new Frame();
    }

    // Captions and texts.
    public void setStyleLibelle(int color, Font font) {}
    public void setStyleLibelle(int color, Font font, int position) {}
    public void setStyleLibelle(int color, int background, Font font, int position) {}
    public void setStyleLibelleRepos(int color, Font font) {}
    public void setStyleLibelleSurvol(int color, Font font) {}
    public void setStyleLibelleEnfonce(int color, Font font) {}
    public void setStyleLibelleOption(int color, Font font) {}
    public void setStyleLibelleSousOption(int color, Font font) {}
    public void setLibelleHAlign(int alignment) {}
    public void setLibelleVAlign(int alignment) {}
    public void setStyleSaisie(int color, int background, Font font) {}
    public void setStyleTexteSaisie(int color, int background, Font font) {}
    public void setStyleTexteIndication(int color, Font font, int position) {}
    public void setStyleElement(int color, int background, Font font, int rowHeight) {}
    public void setStyleSelection(int color, int background, Font font) {}
    public void setStyleSelection(Frame frame) {}
    public void setStyleOptionRepos(int color, int background, Font font) {}
    public void setStyleOptionSurvol(int color, int background, Font font) {}
    public void setStyleVoletActif(int color, int background, Font font, int alignment, int imagePosition,
            int effect) {}
    public void setStyleVoletInactif(int color, int background, Font font, int alignment, int imagePosition,
            int effect) {}
    public void setPoliceChamp(Font font) {}
    public void setPoliceColonne(Font font) {}

    // Frames.
    public void setCadreExterieur(int type, int background, int light, int dark, int cornerWidth, int cornerHeight) {}
    public void setCadreExtrerieur9Images(int background, String image, int[] modes, int[] margins,
            int... opacityAndStates) {}
    public void setCadreExtrerieur9Images(int background, String image, int[] modes, int left, int right, int top,
            int bottom, int opacity, int states) {}
    public void setCadreInterne(int type, int background, int light, int dark, int cornerWidth, int cornerHeight) {}
    public void setCadreInterne9Images(String image, int[] modes, int[] margins, int... opacityAndStates) {}
    public void setStyleCadreRepos(int type, int background, int light, int dark, int cornerWidth, int cornerHeight) {}
    public void setStyleCadreSurvol(int type, int background, int light, int dark, int cornerWidth, int cornerHeight) {}
    public void setStyleCadreEnfonce(int type, int background, int light, int dark, int cornerWidth,
            int cornerHeight) {}
    public void setStyleBouton(int type, int color, int background, int light, int dark, int cornerWidth,
            int cornerHeight) {}
    public void setBandeauSelectionVista(int type, int background, int light, int dark, int cornerWidth,
            int cornerHeight) {}
    public void setBandeauSelectionVista9Images(String image, int[] modes, int[] margins, int... opacityAndStates) {}
    public void setDessinLisereFocus(Object drawn) {}
    public void setStyleAscenseur(int type, int track, int background, int light, int dark, int cornerWidth,
            int cornerHeight, int... width) {}
    public void setStyleAscenseur9Images(int thumb, int track, String image, String trackImage, int width) {}

    // Images.
    public void setSymetrie(int symmetry) {}
    public void setImage(String image, Object hasStates) {}
    public void setImage(String image, int symmetry, int transparency) {}
    public void setImage(String image, int mode, int symmetry, int transparency) {}
    public void setImage(String image, int mode, int symmetry, int transparency, int[] modes, int left, int right,
            int top, int bottom) {}
    public void setImageFond(String image, int mode, int symmetry, int transparency, int... frames) {}
    public void setImageFond(String image, int mode, int symmetry, int transparency, int[] modes, int left,
            int right, int top, int bottom) {}
    public void setImageFondTroisImage() {}
    public void setImageFond9Images() {}
    public void setImageFond9Images(int[] modes, int left, int right, int top, int bottom) {}
    public void setImageCoche(String image, int frames) {}

    // Rows and cells.
    public void setCadreCellule(int type, int background, int light, int dark, int cornerWidth, int cornerHeight) {}
    public void setCadreCelluleSurvol(int type, int background, int light, int dark, int cornerWidth,
            int cornerHeight) {}
    public void setCadreCelluleSelection(int type, int background, int light, int dark, int cornerWidth,
            int cornerHeight) {}
    public void setCadreCellule9Images(String image, int[] modes, int[] margins, int... opacityAndStates) {}
    public void setCadreCelluleSurvol9Images(String image, int[] modes, int[] margins, int... opacityAndStates) {}
    public void setCadreCelluleSelection9Images(String image, int[] modes, int[] margins, int... opacityAndStates) {}
    public void setStyleSurvolMode9Images(String image, int[] modes, int[] margins, int... opacityAndStates) {}
    public void setStyleLibelleCellule(int color, int background, Font font, int position) {}
    public void setStyleLibelleCelluleSurvol(int color, int background, Font font, int position) {}
    public void setStyleLibelleCelluleSelection(int color, int background, Font font, int position) {}
    public void setDimensionCellule(int width, int height, int horizontalMargin, int verticalMargin,
            int captionLines) {}
    public void setCouleurCellule(int evenBackground, int oddBackground, int even, int odd) {}
    public void setCouleurCellule(int evenBackground, int even, int oddBackground, int odd, int hoverBackground,
            int hover, int selectedBackground, int selected) {}
    public void setCouleurFondLignePaire(int color) {}
    public void setCouleurFondLigneImpaire(int color) {}
    public void setCouleurLignePaire(int color) {}
    public void setCouleurLigneImpaire(int color) {}
    public void setCouleurSeparateur(int color) {}
    public void setStyleSeparateurVerticaux(boolean drawn, int color) {}
    public void setStyleSeparateurHorizontaux(boolean drawn, int color) {}
    public void setStyleSeparateurHorizontaux(int sides, int color) {}
    public void setDessinerLigneVide(boolean drawn) {}
    public void setCadreTitreColonne(int type, int height, int background, int light, int dark, int cornerWidth,
            int cornerHeight, boolean visible) {}
    public void setCadreTitreColonne9Images(int height, String image, int[] modes, int[] margins, int states,
            boolean visible) {}
    public void setCadreTitreColonne9Images(int height, String image, int[] modes, int[] margins, int opacity,
            int states, boolean visible) {}
    public void setStyleTitreColonne(int color, Font font, int alignment, boolean multiline) {}
    public void setImagePictoTitreBarreTitre(String image) {}

    // Calendars.
    public void setStyleCadreCalendrier(Frame frame, int background, int color, Font font, int alignment) {}
    public void setStyleDefaut(Frame frame, int background, int color, Font font) {}
    public void setStyleLignePaire(Frame frame, int background, int color, Font font) {}
    public void setStyleLigneImpaire(Frame frame, int background, int color, Font font) {}
    public void setStyleSamedi(Frame frame, int background, int color, Font font) {}
    public void setStyleDimanche(Frame frame, int background, int color, Font font) {}
    public void setStyleJourFerie(Frame frame, int background, int color, Font font) {}
    public void setStyleJourHorsBorne(Frame frame, int background, int color, Font font) {}
    public void setStyleJourHorsMois(Frame frame, int background, int color, Font font) {}
    public void setStyleAjourdhui(Frame frame, int background, int color, Font font) {}
    public void setStyleJourSelectionne(Frame frame, int background, int color, Font font) {}
    public void setStyleBtnSuivPrec(Frame frame, int background, int color, Font font) {}
    public void setStyleBtnAjourdhui(Frame frame, int background, int color, Font font) {}
    public void setStyleLibJourSemaine(Frame frame, int background, int color, Font font) {}
    public void setStyleLibMois(Frame frame, int background, int color, Font font) {}

    // The rest.
    public void setTypeAnimation(int type) {}
    public void setSensDefilement(int direction) {}
    public void setCouleurClignotement(int color) {}
    public void setDureeAnimation(int duration) {}
    public void setNbPixelAnimation(int pixels) {}
    public void setTypeForme(int shape) {}
    public void setStyleForme(int width, int line, int background) {}
    public void setStyleForme(int width, int line, int background, boolean raised) {}
    public void setStyleForme(int width, int line, int fill, int background, int... radius) {}
    public void setStyleFleche(int head, int x1, int y1, int x2, int y2) {}
    public void setPoigneeRedimensionnement(String image) {}
    public void setMargeZoneCliente(int top, int bottom, int right, int left) {}
    public void setParamJauge(int min, int max, int value, int vertical, boolean showPercentage) {}
    public void setStyleJauge(int first, int second, int third, int background, boolean smooth) {}
    public void setOrientation(int vertical) {}
    public void setStyleModeVista(int width, int height, int mode, int transparency, boolean check, int color) {}
    public void setStyleCoche(int type, int first, int second, int third, int fourth) {}
    public void setPoigneeSurNoeudRacine(boolean shown) {}
}
