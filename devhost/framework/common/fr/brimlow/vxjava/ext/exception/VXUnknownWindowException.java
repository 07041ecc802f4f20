package fr.brimlow.vxjava.ext.exception;

/** Tells a developer's class that the window it asked for is not open. */
public final class VXUnknownWindowException extends RuntimeException {
    private static final long serialVersionUID = 1;

    public VXUnknownWindowException(String message) { super(message); }
}
