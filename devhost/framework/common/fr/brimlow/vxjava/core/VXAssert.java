package fr.brimlow.vxjava.core;

/** Assertions are off until the program turns them on. */
public final class VXAssert {
    public static boolean active;

    private VXAssert() {}

    public static boolean isAssertionActive() { return active; }
}
