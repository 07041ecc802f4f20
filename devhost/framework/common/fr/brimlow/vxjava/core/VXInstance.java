package fr.brimlow.vxjava.core;

/** A variable that holds an object of its own: assignment copies the members. */
public class VXInstance extends Reference {
    public VXInstance(VXObjet object) { super(object); }

    @Override public void setValeur(Object value) { target.setValeur(value); }
    @Override public void opPriseReference(Object value) { target = of(value); }
    @Override public VXObjet getClone() { return new VXInstance(target.getClone()); }
}
