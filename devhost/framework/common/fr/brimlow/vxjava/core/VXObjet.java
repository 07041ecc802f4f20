package fr.brimlow.vxjava.core;

import fr.brimlow.vxjava.framework.exception.VXException;
import java.math.BigDecimal;

/**
 * Every Zelkan value, and every variable: generated code declares a VXObjet and calls its operators.
 * An operand is an Object because the generator passes Java's own numbers, booleans and strings as they are.
 */
public abstract class VXObjet extends VXObjetDeclarations implements Cloneable {
    public static final VXObjet NULL = new VXVoid("Null");
    public static final VXObjet ErreurDetectee = new VXBooleen();

    /** The value that an operand stands for, looking through references. */
    public static VXObjet of(Object operand) {
        if (operand == null) return NULL;
        // Not through getValeur(), which generated code calls only to reach members, and which refuses Null then.
        if (operand instanceof Reference) return of(((Reference) operand).target);
        if (operand instanceof VXObjet) return ((VXObjet) operand).getValeur();
        if (operand instanceof Integer) return new VXEntier(((Integer) operand).intValue());
        if (operand instanceof Long) return new VXEntier8(((Long) operand).longValue());
        if (operand instanceof Double) return new VXReel(((Double) operand).doubleValue());
        if (operand instanceof Boolean) return new VXBooleen(((Boolean) operand).booleanValue());
        return new VXChaineU(operand.toString());
    }

    /** The Zelkan kind of the value, as messages name it: "un entier", "un tableau". */
    protected String typeName() {
        if (this instanceof VXBooleen) return "un booléen";
        if (this instanceof VXEntier) return "un entier";
        if (this instanceof VXEntier8) return "un entier sur 8 octets";
        if (this instanceof VXReel) return "un réel";
        if (this instanceof VXMonetaire) return "un monétaire";
        if (this instanceof VXBuffer) return "un buffer";
        if (this instanceof VXDate) return "une date";
        if (this instanceof VXHeure) return "une heure";
        if (this instanceof VXDateHeure) return "une dateheure";
        if (this instanceof VXDuree) return "une durée";
        if (this instanceof VXChaine) return "une chaîne";
        if (this instanceof VXTableauAssociatif) return "un tableau associatif";
        if (this instanceof VXCollection) return "un tableau";
        return "une valeur";
    }

    protected final VXException cannot(String what) {
        return new VXException(what + " : opération impossible sur " + typeName() + ".");
    }

    // Conversions.

    public VXObjet getValeur() { return this; }
    public String getString() { throw cannot("Conversion en chaîne"); }
    public BigDecimal getDecimal() { throw cannot("Conversion en nombre"); }
    public double getDouble() { return getDecimal().doubleValue(); }
    public long getLong() { return getDecimal().longValue(); }
    public final int getInt() { return (int) getLong(); }
    public boolean getBoolean() { return getDouble() != 0; }
    public final VXObjet getDate() { return new VXDate(this); }
    public final VXObjet getHeure() { return new VXHeure(this); }
    public final VXObjet getDateHeure() { return new VXDateHeure(this); }
    public final VXObjet getDuree() { return new VXDuree(this); }
    public final VXObjet getMonetaire() { return new VXMonetaire(this); }
    public final VXObjet getConnexion() { return this; }
    public final VXObjet getDataSource() { return this; }

    // Assignment.

    public void setValeur(Object value) { throw cannot("Affectation"); }
    public void opCopie(Object value) { setValeur(value); }
    public void opPriseReference(Object value) { setValeur(value); }
    public void allouerTableau(int rank, int[] sizes, int options, Object elementType) { throw cannot("Allocation"); }
    public void liberer() { throw cannot("LIBERER"); }
    public final void opInc() { setValeur(opPlus(1)); }
    public final void opDec() { setValeur(opMoins(1)); }

    public final void opEchange(VXObjet other) {
        VXObjet kept = getClone();
        setValeur(other);
        other.setValeur(kept);
    }

    /** A value of the same type that no longer follows this one. */
    public VXObjet getClone() {
        try {
            return (VXObjet) clone();
        } catch (CloneNotSupportedException impossible) {
            throw new AssertionError(impossible);
        }
    }

    // Operators.

    public final VXObjet opPlus(Object b) { return Operators.plus(of(this), of(b)); }
    public final VXObjet opMoins(Object b) { return Operators.compute('-', of(this), of(b)); }
    public final VXObjet opMult(Object b) { return Operators.compute('*', of(this), of(b)); }
    public final VXObjet opDiv(Object b) { return Operators.compute('/', of(this), of(b)); }
    public final VXObjet opMod(Object b) { return Operators.compute('%', of(this), of(b)); }
    public final VXObjet opMoinsUnaire() { return of(0).opMoins(this); }
    public final VXObjet opPuissance(Object b) { return of(Math.pow(getDouble(), of(b).getDouble())); }
    public final VXObjet opEtBinaire(Object b) { return Operators.integer(getLong() & of(b).getLong()); }
    public final VXObjet opOuBinaire(Object b) { return Operators.integer(getLong() | of(b).getLong()); }
    public final VXObjet opOuExclusifBinaire(Object b) { return Operators.integer(getLong() ^ of(b).getLong()); }
    public final VXObjet opNonBinaire() { return Operators.integer(~getLong()); }
    public final VXObjet opDecalageBinaireGauche(Object b) { return Operators.integer(getLong() << of(b).getInt()); }
    public final VXObjet opDecalageBinaireDroite(Object b) { return Operators.integer(getLong() >> of(b).getInt()); }

    public final int compare(Object b) { return Operators.compare(of(this), of(b)); }
    public final boolean opEgal(Object b) { return Operators.equal(of(this), of(b)); }
    public final boolean opDiff(Object b) { return !opEgal(b); }
    public final boolean opInf(Object b) { return compare(b) < 0; }
    public final boolean opInfEgal(Object b) { return compare(b) <= 0; }
    public final boolean opSup(Object b) { return compare(b) > 0; }
    public final boolean opSupEgal(Object b) { return compare(b) >= 0; }
    public final boolean opCommencePar(Object b) { return getString().startsWith(of(b).getString()); }
    public final boolean opInstanceOf(Class<?> type) { return type.isInstance(of(this)); }
    public final boolean isNull() { return of(this) == NULL; }
    public final boolean isNotNull() { return !isNull(); }

    public final boolean opEgalSouple(Object b) {
        return VXChaine.fold(getString()).trim().equals(VXChaine.fold(of(b).getString()).trim());
    }

    public final boolean opDans(VXObjet low, boolean lowIsOut, VXObjet high, boolean highIsOut) {
        return (lowIsOut ? opSup(low) : opSupEgal(low)) && (highIsOut ? opInf(high) : opInfEgal(high));
    }

    public final boolean opDans(VXObjet[] values) {
        for (VXObjet value : values) {
            if (opEgal(value)) return true;
        }
        return false;
    }

    // Parts of a text. Positions count from 1; a last argument replaces the part.

    public final VXObjet extraireChaine(int at) { return extraireSousChaine(at, 1); }
    public final VXObjet extraireFinChaine(int first) { return extrairePartieChaine(first, Integer.MAX_VALUE); }
    public final VXObjet extraireDebutChaine(int last) { return extrairePartieChaine(1, last); }

    public final VXObjet extrairePartieChaine(int first, int last) {
        return of(VXChaine.part(getString(), first, last));
    }

    public final VXObjet extraireSousChaine(int first, int n) {
        return of(VXChaine.part(getString(), first, first - 1L + n));
    }

    public final void extraireChaine(int at, String text) { extrairePartieChaine(at, at, text); }

    public final void extraireFinChaine(int first, String text) {
        extrairePartieChaine(first, Integer.MAX_VALUE, text);
    }

    public final void extraireDebutChaine(int last, String text) { extrairePartieChaine(1, last, text); }

    public final void extraireSousChaine(int first, int n, String text) {
        extrairePartieChaine(first, first - 1 + n, text);
    }

    public final void extrairePartieChaine(int first, int last, String text) {
        String whole = getString();
        setValeur(VXChaine.part(whole, 1, first - 1L) + text + VXChaine.part(whole, last + 1L, whole.length()));
    }

    // Elements, members and properties.

    public VXObjet get(Object index) { throw cannot("Indice"); }
    public final VXObjet get(Object row, int column) { return get(row).get(column); }
    public VXObjet getMembre(String name) { throw cannot("Membre " + Names.shown(name)); }
    public VXObjet getElement(String name) { return getMembre(name); }
    public VXObjet invoquerMethode(String name, VXObjet[] arguments) { throw cannot("Méthode " + Names.shown(name)); }

    @Override public VXObjet getProp(EVXPropriete property) {
        throw VXErreurManager.unavailable(property.toString());
    }

    @Override public void setProp(EVXPropriete property, Object value) {
        throw VXErreurManager.unavailable(property.toString());
    }

    public final void opIncProp(EVXPropriete p, VXObjet step) {
        setProp(p, getProp(p).opPlus(step == null ? 1 : step));
    }

    public final void opDecProp(EVXPropriete p, VXObjet step) {
        setProp(p, getProp(p).opMoins(step == null ? 1 : step));
    }
}
