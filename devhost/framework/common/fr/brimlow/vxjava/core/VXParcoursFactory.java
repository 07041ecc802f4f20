package fr.brimlow.vxjava.core;

import java.util.Iterator;

/** POUR TOUT over an array. The loop's variable is the element itself. */
public final class VXParcoursFactory {
    private VXParcoursFactory() {}

    public static VXObjet creerVariableParcours(VXObjet array) { return Types.create(Types.VARIANT); }

    public static IVXParcours pourTout(VXObjet array, VXObjet value, VXObjet key, VXObjet count, VXObjet qualifier, int... options) {
        VXCollection collection = VXCollection.from(array);
        Walk walk = new Walk(value, key, count);
        Iterator<VXObjet> keys = collection.keys().iterator();
        for (VXObjet element : collection.values()) walk.add(element, keys.next());
        return walk;
    }
}
