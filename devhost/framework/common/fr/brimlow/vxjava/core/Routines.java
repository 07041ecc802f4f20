package fr.brimlow.vxjava.core;

/** The calls that open and close every generated routine. Java's own stack is all the record that is kept here. */
public abstract class Routines {
    public static void initExecProcLocale(String name) {}
    public static void finExecProcLocale() {}
    public static void initExecProcGlobale(String name) {}
    public static void finExecProcGlobale() {}
    public static void initExecMethodeClasse(String name) {}
    public static void initExecMethodeStatiqueClasse(String name, String className) {}
    public static void finExecMethodeClasse() {}
    public static void initExecConstructeurClasse() {}
    public static void finExecConstructeurClasse() {}
}
