package fr.brimlow.vxjava.core;

import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;

/** An array indexed by keys, which it keeps in the order of their arrival. Its options are not applied. */
public final class VXTableauAssociatif extends VXCollection {
    private Map<String, VXObjet> elements = new LinkedHashMap<>();
    private final VXObjet fallback;
    private final int keyType;
    private final Object type;

    public VXTableauAssociatif(int options, VXObjet fallback, int keyType, int capacity, Object elementType) {
        this.fallback = of(fallback);
        this.keyType = keyType;
        this.type = elementType;
    }

    /** Generated code reads and writes through the same call, so a missing element joins only when it is written. */
    private final class Missing extends Reference {
        private final String key;

        Missing(String key) {
            super(Operators.isScalar(fallback) ? Types.convert(fallback, type) : Types.create(type));
            this.key = key;
        }

        @Override public void setValeur(Object value) { elements.put(key, target = Types.convert(value, type)); }
        @Override public VXObjet getClone() { return target.getClone(); }
    }

    private String key(Object index) { return Types.convert(index, keyType).getString(); }

    @Override public VXObjet get(Object index) {
        String key = key(index);
        // Writing a member does not pass through the array, so an object has to exist from its first use.
        if (!elements.containsKey(key) && type instanceof IVXAllocateur && !((IVXAllocateur) type).isDynamique()) {
            elements.put(key, Types.create(type));
        }
        return elements.containsKey(key) ? elements.get(key) : new Missing(key);
    }

    @Override public List<VXObjet> values() { return new ArrayList<>(elements.values()); }
    @Override public int size() { return elements.size(); }
    @Override public void remove(VXObjet index) { elements.remove(key(index)); }
    @Override public void clear() { elements.clear(); }

    @Override List<VXObjet> keys() {
        List<VXObjet> keys = new ArrayList<>();
        for (String key : elements.keySet()) keys.add(Types.convert(key, keyType));
        return keys;
    }

    @Override public void setValeur(Object value) {
        if (!(of(value) instanceof VXTableauAssociatif)) throw of(value).cannot("Affectation à un tableau associatif");
        Map<String, VXObjet> source = ((VXTableauAssociatif) of(value)).elements;
        elements = new LinkedHashMap<>();
        for (String key : source.keySet()) elements.put(key, Types.convert(source.get(key), type));
    }

    @Override public VXObjet getClone() {
        VXObjet copy = super.getClone();
        copy.setValeur(this);
        return copy;
    }
}
