package fr.brimlow.vxjava.framework.ihm;

import fr.brimlow.vxjava.core.*;

/** The setters of design-time properties, beyond those that Zelkan code has too and VXObjet declares. */
public abstract class Properties extends Events {
    public void setActionHome(int homeAction) {}
    public void setAffichageDansActionBar(boolean inActionBar) {}
    public void setAjustable(boolean adjustable) {}
    public void setAnimationFenetre(int windowAnimation) {}
    public void setAntiAliasing(boolean antiAliasing) {}
    public void setAvecRecherche(boolean searchable) {}
    public void setAvecSaisie(boolean editable) {}
    public void setBarreDeTitre(boolean titleBar) {}
    public void setBoucleSurValeur(boolean wrapAround) {}
    public void setBoutonCalendrier(Object calendarButton) {}
    public void setBoutonOnOff(boolean toggle) {}
    public void setBtnEnrouleDeroule(boolean collapseButton) {}
    public void setChampAssocie(VXChamp linkedControl) {}
    public void setChampPrincipal(VXChamp mainControl) {}
    public void setChargementEnTacheDeFond(boolean backgroundLoading) {}
    public void setChecksum(String checksum) {}
    public void setClavierEnSaisie(boolean keyboardOnFocus) {}
    public void setColonneProportionnelle(boolean proportionalColumns) {}
    public void setDefilementHorizontal(boolean horizontalScrolling) {}
    public void setDefilementVertical(boolean verticalScrolling) {}
    public void setDeplacementAuPixel(boolean pixelScrolling) {}
    public void setDeplacementParDnd(int dragReordering) {}
    public void setDeplacementParLeFond(boolean movableByBackground) {}
    public void setDureeAvantRepetition(int repeatDelay) {}
    public void setDureeEntreRepetition(int repeatInterval) {}
    public void setEffacementAutomatique(boolean autoErase) {}
    public void setEnregistrementSortieLigne(boolean saveOnRowExit) {}
    public void setFenetreInterne(String internalWindow) {}
    public void setFinSaisieAutomatique(boolean autoTab) {}
    public void setFormatAffichageMois(String monthFormat) {}
    public void setGFI(boolean dimWhenInactive) {}
    public void setHauteurLigneRedimensionnable(boolean resizableRows) {}
    public void setHauteurOption(int optionHeight) {}
    public void setHauteurOptionAuto(boolean autoOptionHeight) {}
    public void setImageBtnPlusMoins(String expanderImage) {}
    public void setImageDefautVignette(String defaultThumbnail) {}
    public void setImageMarqueur(String image, boolean centredMarker) {}
    public void setIndiceColonneArbre(int treeColumn) {}
    public void setIndiceModeleLigneDynamique(int dynamicLine) {}
    public void setLettreAppel(int mnemonic) {}
    public void setLiaisonFichier(String fileLink) {}
    public void setLibelleMultiligne(boolean multilineCaption) {}
    public void setLookVista(boolean bandLook) {}
    public void setMasqueAffichage(Object displayMask) {}
    public void setMenuOfficeXP(boolean flatMenus) {}
    public void setModeAffichage(int videoMode) {}
    public void setModeAscenseur(int horizontalScrollBar, int verticalScrollBar) {}
    public void setModeSelection(Object multiSelection) {}
    public void setModeSelection(int selectionMode) {}
    public void setMultiSelection(Object multiSelection) {}
    public void setNavigable(boolean tabStop) {}
    public void setNbFenetreAvantRecyclage(int recycleThreshold) {}
    public void setNullSiVide(boolean nullIfEmpty) {}
    public void setNumColonneAncree(int anchoredColumn) {}
    public void setNumero(int number) {}
    public void setOrientationExif(boolean exifOrientation) {}
    public void setPCodeMultitouch(boolean multitouchEvents) {}
    public void setParamAffichage(int columnMode, int layoutColumns, int columnWidth, int rowHeight) {}
    public void setParamBtnActionClavier(int keyboardAction, String keyboardActionCaption) {}
    public void setParamBtnAjourdhui(boolean todayButton, String todayCaption) {}
    public void setParamControles(int playerControls) {}
    public void setParamImage(int imageMode, int pinchZoom, boolean panning, int maxZoom) {}
    public void setParamJourHorsMois(boolean hidePreviousMonth, boolean otherMonthSelectable, boolean hideNextMonth) {}
    public void setParamTabs(int size, int tabStyle, int tabPosition) {}
    public void setParamZoom(boolean zoom) {}
    public void setParamZoom(boolean zoom, boolean panning) {}
    public void setPersistant(boolean persistentPlacement) {}
    public void setPositionFenetre(int displayMode) {}
    public void setPositionImage(int imageMode) {}
    public void setPositionInitiale(int x, int y) {}
    public void setPremierJourSemaine(int firstDayOfWeek) {}
    public void setPresenceLibelle(boolean present) {}
    public void setProprieteAssocie(EVXPropriete linkedProperty) {}
    public void setQuid(long id) {}
    public void setRedimensionnable(boolean resizable) {}
    public void setRetourLigneParEntree(boolean enterMovesDown) {}
    public void setRetourneValeurProgrammation(boolean storedValueByCode) {}
    public void setSaisieAssistee(boolean autoComplete) {}
    public void setSaisieEnCascade(boolean cascadingInput) {}
    public void setSaisieObligatoire(boolean required) {}
    public void setScrollAuDoigt(boolean swipeScrolling) {}
    public void setScrollRapide(boolean quickScroll, VXChamp indexAttribute) {}
    public void setScrollRapide(boolean quickScroll, boolean alphabeticIndex) {}
    public void setSelectionEnAffichage(boolean selectableWhenReadOnly) {}
    public void setSelectionMultipleParSimpleClic(boolean singleClickMultiSelection) {}
    public void setSourceRemplissage(String browsedFile, String browsedItem, String displayedItem, String storedItem,
            Object imageItem, boolean ascending, Object filter, boolean autoBrowse) {}
    public void setSourceRemplissage(String browsedFile, String browsedItem, String displayedItem, String storedItem,
            boolean ascending, Object filter) {}
    public void setSourceRemplissage(String browsedFile, String browsedItem, String displayedItem, String storedItem,
            boolean ascending, Object filter, boolean autoBrowse) {}
    public void setSourceRemplissage(String browsedFile, String browsedItem, String storedItem, boolean ascending,
            Object filter, boolean autoBrowse) {}
    public void setSourceRemplissage(String browsedFile, String browsedItem, boolean ascending) {}
    public void setSwipe(int swipe) {}
    public void setTailleHalo(int haloWidth, int haloHeight) {}
    public void setTailleInitiale(int width, int height) {}
    public void setTailleMax(int maxWidth, int maxHeight) {}
    public void setTailleMin(int minWidth, int minHeight) {}
    public void setTailleUtile(int usableWidth, int usableHeight) {}
    public void setTauxAncrage(int anchorWidth, int anchorHeight, int anchorRight, int anchorBottom) {}
    public void setThemeXP(boolean systemTheme) {}
    public void setTitreMenu(String caption) {}
    public void setTransparence(int transparency) {}
    public void setTypeActionPredefinie(int actionType) {}
    public void setTypeBouton(int buttonType) {}
    public void setTypeCadre(int frameType) {}
    public void setValeurRenvoyeeParProgrammation(boolean returnedValueByCode) {}
    public void setZone(VXChamp zone) {}
    public void setZoneClicage(boolean clickable) {}
    public void setMode9Images(int[] modes, int left, int right, int top, int bottom) {}
    public void setMenuContextuelSysteme() {}
    public void setLiaisonFichier(String file, String item, String... links) {}
    public void setPositionMenu(int x, int y) {}
    public void setRectLibelle(int x, int y, int width, int height) {}
    public void setRectCompPrincipal(int x, int y, int width, int height) {}
}
