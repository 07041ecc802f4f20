package fr.brimlow.vxjava.core;

/** A variable that refers to an object, or is Null: assignment shares the object. */
public class VXInstanceDynamique extends Reference {
    private final Class<?> type;

    public VXInstanceDynamique() { this(null); }

    public VXInstanceDynamique(Class<?> type) {
        super(NULL);
        this.type = type == null ? VXClasse.class : type;
    }

    @Override public void setValeur(Object value) {
        VXObjet object = of(value);
        if (object != NULL && !type.isInstance(object)) throw object.cannot("Affectation à un " + type.getSimpleName());
        target = object;
    }

    @Override public void opCopie(Object value) {
        if (target == NULL) {
            setValeur(of(value).getClone());
        } else {
            target.setValeur(value);
        }
    }

    @Override public void liberer() {
        if (target != NULL) ((VXClasse) target).destructeur();
        target = NULL;
    }
}
