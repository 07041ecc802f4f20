package fr.brimlow.vxjava.framework.exception;

import fr.brimlow.vxjava.core.VXErreurManager;

/** What ESSAYER and CAS EXCEPTION catch. */
public final class VXException extends RuntimeException {
    private static final long serialVersionUID = 1;
    private static String latest = "";

    public VXException(String message) {
        super(message);
        latest = message;
    }

    public static String latestMessage() { return latest; }

    /** Ends an ESSAYER. The message stays, since the exception may be on its way to an outer one. */
    public static void reset() {}

    public void executerProcedureZK(String name) { throw VXErreurManager.unavailable(name); }
}
