package fr.brimlow.vxjava.core;

import java.util.ArrayList;
import java.util.List;

/** A loop over the values that there were when it began. It keeps the loop's variables, any of which may be null. */
final class Walk implements IVXParcours {
    private final List<VXObjet> values = new ArrayList<>();
    private final List<VXObjet> keys = new ArrayList<>();
    private final VXObjet value;
    private final VXObjet key;
    private final VXObjet count;
    private int turn;

    Walk(VXObjet value, VXObjet key, VXObjet count) {
        this.value = value;
        this.key = key;
        this.count = count;
    }

    void add(VXObjet oneValue, VXObjet itsKey) {
        values.add(oneValue);
        keys.add(itsKey);
    }

    /** The argument of that class and rank, for the calls whose optional arguments are simply left out. */
    static <T> T argument(Object[] arguments, Class<T> type, int rank, T fallback) {
        for (Object argument : arguments) {
            if (type.isInstance(argument) && rank-- == 0) return type.cast(argument);
        }
        return fallback;
    }

    @Override public boolean testParcours() {
        if (turn == values.size()) return false;
        turn++;
        if (value != null && Operators.isScalar(VXObjet.of(getVariableParcours()))) value.setValeur(getVariableParcours());
        if (key != null) key.setValeur(keys.get(turn - 1));
        if (count != null) count.setValeur(turn);
        return true;
    }

    @Override public VXObjet getVariableParcours() { return values.get(turn - 1); }
    @Override public void finParcours() {}
}
