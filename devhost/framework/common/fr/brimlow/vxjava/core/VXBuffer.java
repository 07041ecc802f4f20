package fr.brimlow.vxjava.core;

/** A buffer, kept as a text. */
public final class VXBuffer extends VXChaine {
    public VXBuffer() {}
    public VXBuffer(Object value) { super(value); }
}
