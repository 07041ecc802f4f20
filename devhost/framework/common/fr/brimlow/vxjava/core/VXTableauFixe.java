package fr.brimlow.vxjava.core;

/** An array that keeps its size. */
public final class VXTableauFixe extends VXTableauSimple {
    public VXTableauFixe(int rank, int[] sizes, int options, Object elementType) {
        super(rank, sizes, options, elementType);
    }

    @Override public void insert(int index, Object value) { throw cannot("Ajout"); }
    @Override public void remove(VXObjet index) { throw cannot("Suppression"); }
    @Override public void clear() { throw cannot("Suppression"); }

    @Override public void setValeur(Object value) {
        int index = 0;
        for (VXObjet element : VXCollection.from(value).values()) get(++index).setValeur(element);
    }
}
