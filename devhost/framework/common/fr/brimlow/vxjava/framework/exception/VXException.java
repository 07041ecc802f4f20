package fr.brimlow.vxjava.framework.exception;

import fr.brimlow.vxjava.core.Routines;
import fr.brimlow.vxjava.core.VXErreurManager;

/** What ESSAYER and CAS EXCEPTION catch. */
public final class VXException extends RuntimeException implements Routines.Raised {
    private static final long serialVersionUID = 1;
    private static String latest = "";
    private final String routine = Routines.current();

    public VXException(String message) {
        super(message);
        latest = message;
    }

    @Override public String getRoutine() { return routine; }

    public static String latestMessage() { return latest; }

    /** Ends an ESSAYER. The message stays, since the exception may be on its way to an outer one. */
    public static void reset() {}

    public void executerProcedureZK(String name) { throw VXErreurManager.unavailable(name); }
}
