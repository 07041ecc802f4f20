package fr.brimlow.vxjava.core;

/** Gives a routine its arguments: the caller's own variable, or a copy when it is passed by value or must be converted. */
public final class VXParametre {
    private VXParametre() {}

    public static VXObjet traiterParametre(VXObjet argument, int rank, boolean byValue, int type) {
        VXObjet variable = Types.create(type);
        if (variable instanceof Reference) return byValue ? argument.getClone() : argument;
        if (!byValue && variable.getClass() == VXObjet.of(argument).getClass()) return argument;
        variable.setValeur(argument);
        return variable;
    }

    public static VXObjet traiterParametreClasse(VXObjet argument, int rank, boolean byValue, Class<?> type, int code) {
        if (type != null && argument.isNotNull() && !argument.opInstanceOf(type)) {
            throw VXObjet.of(argument).cannot("Passage du paramètre " + rank);
        }
        return byValue ? argument.getClone() : argument;
    }

    public static VXObjet traiterParametreTableau(
            VXObjet argument, int rank, boolean byValue, int[] sizes, int elementType, Class<?> elementClass) {
        return traiterParametreTableauAssociatif(argument, rank, byValue, elementType, elementClass);
    }

    public static VXObjet traiterParametreTableauAssociatif(
            VXObjet argument, int rank, boolean byValue, int elementType, Class<?> elementClass) {
        return traiterParametreClasse(argument, rank, byValue, VXCollection.class, elementType);
    }
}
