package fr.brimlow.vxjava.core;

/** What CAS ERREUR catches. */
public final class VXErreurNonFatale extends RuntimeException {
    private static final long serialVersionUID = 1;
    private static String latest = "";

    public VXErreurNonFatale(String message) {
        super(message);
        latest = message;
        VXObjet.ErreurDetectee.setValeur(true);
    }

    public static String latestMessage() { return latest; }

    public VXObjet getValeurRetour() { return new VXBooleen(false); }
}
