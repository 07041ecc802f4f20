package fr.brimlow.vxjava.core;

/**
 * The names that messages show. Generated code names methods, variables and members after a prefix, and cleans and
 * folds what follows it, so a message shows the spelling of the Zelkan code where the framework knows it, and else
 * the generated name without its prefix.
 */
final class Names {
    private static final String[] PREFIXES = {"fVX_", "vVX_", "mVX_"};

    private Names() {}

    /** The generated name without its prefix. */
    static String shown(String name) {
        for (String prefix : PREFIXES) {
            if (name.startsWith(prefix) && name.length() > prefix.length()) return name.substring(prefix.length());
        }
        return name;
    }

    /**
     * Of a routine that generated code names by its method: the routine's own spelling when it is the one that was
     * running, as the call that opened it gave it; otherwise the method without its prefix.
     */
    static String ofRoutine(String method, String running) {
        String shown = shown(method);
        if (running == null || shown.equals(method)) return shown;
        String routine = running.substring(running.lastIndexOf('.') + 1);
        return VXChaine.fold(routine).equals(VXChaine.fold(shown)) ? running : shown;
    }
}
