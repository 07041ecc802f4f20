package fr.brimlow.vxjava.core;

/** Makes the elements of an array of objects. */
public interface IVXAllocateur {
    VXObjet creerInstance();
    int getTypeZK();
    boolean isDynamique();
    Class<?> getClasseVX();
}
