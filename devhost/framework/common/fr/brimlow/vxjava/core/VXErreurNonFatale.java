package fr.brimlow.vxjava.core;

/** What CAS ERREUR catches. */
public final class VXErreurNonFatale extends RuntimeException implements Routines.Raised {
    private static final long serialVersionUID = 1;
    private static String latest = "";
    private final String routine = Routines.current();

    public VXErreurNonFatale(String message) {
        super(message);
        latest = message;
        VXObjet.ErreurDetectee.setValeur(true);
    }

    @Override public String getRoutine() { return routine; }

    public static String latestMessage() { return latest; }

    public VXObjet getValeurRetour() { return new VXBooleen(false); }
}
