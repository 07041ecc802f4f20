package fr.brimlow.vxjava.core;

/** Makes a variable of a type, which generated code gives as a Zelkan type code or as an allocator. */
final class Types {
    static final int BOOLEAN = 1, INTEGER = 8, INTEGER_8 = 9, CURRENCY = 10, REAL = 12, DECIMAL = 13, SYSTEM_INTEGER = 14;
    static final int TEXT = 16, ANSI_TEXT = 19, DATE = 24, TIME = 25, DATE_TIME = 26, DURATION = 27, BUFFER = 30;
    static final int STRUCTURE = 36, VARIANT = 50, CHARACTER = 81;

    private Types() {}

    static VXObjet create(Object type) {
        if (type instanceof IVXAllocateur) {
            IVXAllocateur allocator = (IVXAllocateur) type;
            if (allocator.isDynamique()) return new VXInstanceDynamique(allocator.getClasseVX());
            return allocator.getTypeZK() == STRUCTURE ? allocator.creerInstance() : new VXInstance(allocator.creerInstance());
        }
        switch ((Integer) type) {
            case BOOLEAN: return new VXBooleen();
            case INTEGER: return new VXEntier();
            case INTEGER_8: case SYSTEM_INTEGER: return new VXEntier8();
            case CURRENCY: case DECIMAL: return new VXMonetaire();
            case REAL: return new VXReel();
            case TEXT: case CHARACTER: return new VXChaineU();
            case ANSI_TEXT: return new VXChaineA();
            case DATE: return new VXDate();
            case TIME: return new VXHeure();
            case DATE_TIME: return new VXDateHeure();
            case DURATION: return new VXDuree();
            case BUFFER: return new VXBuffer();
            default: return new Reference(VXObjet.NULL);
        }
    }

    static VXObjet convert(Object value, Object type) {
        VXObjet variable = create(type);
        variable.setValeur(value);
        return variable;
    }
}
