package fr.brimlow.vxjava.framework.requete;

/** Thrown by the class of a query that could not be exported. */
public final class VXInvalidSQLException extends Exception {
    private static final long serialVersionUID = 1;

    public VXInvalidSQLException(String message) { super(message); }
}
