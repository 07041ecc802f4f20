package fr.brimlow.vxjava.core;

/** One POUR TOUT loop. */
public interface IVXParcours {
    /** Moves to the next turn; false after the last. */
    boolean testParcours();
    VXObjet getVariableParcours();
    void finParcours();
}
