package fr.brimlow.vxjava.core;

import fr.brimlow.vxjava.framework.exception.VXException;

/** The errors that no Zelkan code causes. */
public final class VXErreurManager {
    private VXErreurManager() {}

    /** Stands where a statement could not be translated. */
    public static void erreurGeneration(String message) { throw new VXException(message); }

    /** For what this framework only declares. A Zelkan program catches it as any other error. */
    public static RuntimeException unavailable(String name) {
        return new VXException(name + " is only declared in the stand-in framework");
    }
}
