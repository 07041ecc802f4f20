package fr.brimlow.vxjava.api;

import static fr.brimlow.vxjava.core.VXObjet.of;

import fr.brimlow.vxjava.core.*;
import fr.brimlow.vxjava.framework.exception.VXException;

public final class VXAPIVM extends VXAPIVMDeclarations {
    public static VXObjet enModeTest() { return of(false); }
    public static VXObjet enModeJava() { return of(!enModeAndroid().getBoolean()); }
    public static VXObjet enModeAndroid() { return of(System.getProperty("java.vendor").contains("Android")); }
    public static VXObjet erreurInfo() { return of(VXErreurNonFatale.latestMessage()); }
    public static VXObjet exceptionInfo() { return of(VXException.latestMessage()); }
    public static void erreurDeclenche(int code, String message) { throw new VXErreurNonFatale(message); }
    public static void exceptionDeclenche(int code, String message) { throw new VXException(message); }
    public static VXObjet dimension(VXObjet array) { return of(VXCollection.from(array).count()); }
    public static VXObjet dimension(VXObjet array, int which) { return of(VXTableauSimple.from(array).size(which)); }

    public static void finProgramme() {
        VXProjet.close();
        System.exit(0);
    }

    public static void finProgramme(String message) {
        VXAPIDebug.dbgSortieStandard(message);
        finProgramme();
    }
}
