package fr.brimlow.vxjava.core;

/** An array that is allocated later; assignment shares the elements. */
public final class VXTableauDynamique extends VXTableauSimple {
    public VXTableauDynamique() { super(1, new int[] {0}, 0, Types.VARIANT); }

    @Override public void setValeur(Object value) { opPriseReference(value); }
}
