package fr.brimlow.vxjava.core;

/** The settings of the running routine. A non-fatal error is always thrown here, whatever they say. */
public final class VXAppelContexte {
    private VXAppelContexte() {}

    public static VXAppelContexte getContexte() { return new VXAppelContexte(); }

    public void activerGestionAutoErreurNonFatale(int mode, Object argument) {}
}
