package fr.brimlow.vxjava.core;

import fr.brimlow.vxjava.framework.exception.VXException;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/** An array, indexed from 1. With several dimensions, its elements are its rows. Assignment copies the elements. */
public class VXTableauSimple extends VXCollection {
    private List<VXObjet> elements;
    private int[] rowSizes;
    private Object type;

    public VXTableauSimple(int rank, int[] sizes, int options, Object elementType) {
        allouerTableau(rank, sizes, options, elementType);
    }

    public static VXTableauSimple from(Object value) {
        if (of(value) instanceof VXTableauSimple) return (VXTableauSimple) of(value);
        throw of(value).cannot("Accès à un tableau simple");
    }

    @Override public final void allouerTableau(int rank, int[] sizes, int options, Object elementType) {
        type = elementType;
        rowSizes = Arrays.copyOfRange(sizes, 1, sizes.length);
        elements = new ArrayList<>();
        for (int i = 0; i < sizes[0]; i++) elements.add(newElement());
    }

    private VXObjet newElement() {
        return rowSizes.length == 0 ? Types.create(type) : new VXTableauSimple(rowSizes.length, rowSizes, 0, type);
    }

    private VXObjet elementFor(Object value) {
        VXObjet element = newElement();
        element.setValeur(value);
        return element;
    }

    private int position(int index, int last) {
        if (index < 1 || index > last) {
            throw new VXException("L'indice " + index + " est hors du tableau, qui a " + size() + " élément(s).");
        }
        return index - 1;
    }

    public final int size(int dimension) {
        return dimension == 1 ? size() : rowSizes[position(dimension - 1, rowSizes.length)];
    }

    @Override public final int count() {
        if (rowSizes.length == 0) return size();
        int count = 0;
        for (VXObjet row : elements) count += ((VXTableauSimple) row).count();
        return count;
    }

    public final void add(Object value) { insert(size() + 1, value); }
    public void insert(int index, Object value) { elements.add(position(index, size() + 1), elementFor(value)); }

    @Override public final List<VXObjet> values() { return elements; }
    @Override public final int size() { return elements.size(); }
    @Override public void remove(VXObjet index) { elements.remove(position(index.getInt(), size())); }
    @Override public void clear() { elements.clear(); }
    @Override public final VXObjet get(Object index) { return elements.get(position(of(index).getInt(), size())); }

    @Override final List<VXObjet> keys() {
        List<VXObjet> keys = new ArrayList<>();
        for (int index = 1; index <= size(); index++) keys.add(of(index));
        return keys;
    }

    @Override public void setValeur(Object value) {
        List<VXObjet> copies = new ArrayList<>();
        for (VXObjet element : VXCollection.from(value).values()) copies.add(elementFor(element));
        elements.clear();
        elements.addAll(copies);
    }

    @Override public final void opPriseReference(Object value) {
        VXTableauSimple source = from(value);
        elements = source.elements;
        rowSizes = source.rowSizes;
        type = source.type;
    }

    @Override public final VXObjet getClone() {
        VXTableauSimple copy = (VXTableauSimple) super.getClone();
        copy.elements = new ArrayList<>();
        for (VXObjet element : elements) copy.elements.add(element.getClone());
        return copy;
    }
}
