package fr.brimlow.vxjava.core;

import java.util.List;

/** What plain and associative arrays share. */
public abstract class VXCollection extends VXObjet {
    /** The elements themselves, in order. */
    public abstract List<VXObjet> values();
    abstract List<VXObjet> keys();

    public abstract int size();

    /** All the elements, those of every row of an array of several dimensions. */
    public int count() { return size(); }
    public abstract void remove(VXObjet key);
    public abstract void clear();

    public static VXCollection from(Object value) {
        if (of(value) instanceof VXCollection) return (VXCollection) of(value);
        throw of(value).cannot("Accès à un tableau");
    }

    @Override public void liberer() { clear(); }

    @Override public VXObjet getProp(EVXPropriete property) {
        if (property == EVXPropriete.PROP_OCCURRENCE) return of(size());
        if (property == EVXPropriete.PROP_VIDE) return of(size() == 0);
        return super.getProp(property);
    }
}
