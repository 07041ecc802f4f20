package fr.brimlow.vxjava.core;

/** A variable that refers to an object, or is Null: assignment shares the object. */
public class VXInstanceDynamique extends Reference {
    private final Class<?> type;

    public VXInstanceDynamique() { this(null); }

    public VXInstanceDynamique(Class<?> type) {
        super(NULL);
        this.type = type == null ? VXClasse.class : type;
    }

    /** The object, whose members and methods generated code is about to reach: Null has none. */
    @Override public VXObjet getValeur() {
        if (target == NULL) throw NULL.cannot("Membre ou méthode d'un " + VXClasse.zelkanName(type));
        return target;
    }

    @Override public void setValeur(Object value) {
        VXObjet object = of(value);
        if (object != NULL && !type.isInstance(object)) {
            throw object.cannot("Affectation à " + VXClasse.zelkanKind(type));
        }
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
