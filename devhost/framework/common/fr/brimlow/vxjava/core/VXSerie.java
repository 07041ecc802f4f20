package fr.brimlow.vxjava.core;

/** A list written between brackets. */
public final class VXSerie extends VXTableauSimple {
    public VXSerie(VXObjet[] values) {
        super(1, new int[] {0}, 0, Types.VARIANT);
        for (VXObjet value : values) add(value);
    }
}
