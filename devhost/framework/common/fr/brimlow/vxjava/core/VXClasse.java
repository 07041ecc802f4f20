package fr.brimlow.vxjava.core;

import java.lang.reflect.Field;
import java.lang.reflect.Modifier;

/** The base of generated classes, which list their members by name and by index. */
public abstract class VXClasse extends VXObjet {
    public static final class Membre {
        public VXObjet m_refMembre;
        public String m_strNomMembre;
        public boolean m_bStatique;
    }

    /** Generated classes answer their members by folded name, and ask their base class for the others: null. */
    protected VXObjet getMembreByName(String name) { return null; }
    protected boolean getMembreByIndex(int index, Membre member) { return false; }

    /** Generated classes bear the name of the Zelkan class after a prefix. */
    static String zelkanName(Class<?> type) {
        String name = type.getSimpleName();
        return name.startsWith("GVXC") ? name.substring(4) : name;
    }

    /** "un objet Compte", or "un objet" for any class. */
    static String zelkanKind(Class<?> type) {
        if (type == VXClasse.class) return "un objet";
        return (VXStructure.class.isAssignableFrom(type) ? "une structure " : "un objet ") + zelkanName(type);
    }

    @Override protected String typeName() { return zelkanKind(getClass()); }

    /** Runs when the object is freed with LIBERER. */
    protected void destructeur() {}

    @Override public VXObjet getMembre(String name) {
        VXObjet member = getMembreByName(VXChaine.fold(name));
        if (member == null) throw cannot("Membre " + Names.shown(name));
        return member;
    }
    @Override public VXObjet invoquerMethode(String name, VXObjet[] all) { return Calls.invoke(this, name, all); }

    @Override public void setValeur(Object value) {
        VXObjet source = of(value);
        if (!getClass().isInstance(source)) throw source.cannot("Affectation à " + typeName());
        Membre member = new Membre();
        for (int i = 0; getMembreByIndex(i, member); i++) {
            if (!member.m_bStatique) member.m_refMembre.setValeur(source.getMembre(member.m_strNomMembre));
        }
    }

    /** A copy must not run the Zelkan constructor, so it is made field by field. */
    @Override public VXObjet getClone() {
        VXObjet copy = super.getClone();
        try {
            for (Class<?> type = getClass(); type != VXClasse.class; type = type.getSuperclass()) {
                for (Field field : type.getDeclaredFields()) {
                    if (Modifier.isStatic(field.getModifiers()) || field.getType() != VXObjet.class) continue;
                    field.setAccessible(true);
                    field.set(copy, ((VXObjet) field.get(this)).getClone());
                }
            }
        } catch (IllegalAccessException impossible) {
            throw new AssertionError(impossible);
        }
        return copy;
    }
}
