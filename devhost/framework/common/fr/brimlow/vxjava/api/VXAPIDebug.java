package fr.brimlow.vxjava.api;

import static fr.brimlow.vxjava.core.VXObjet.of;

import fr.brimlow.vxjava.core.*;
import fr.brimlow.vxjava.framework.exception.VXException;

public final class VXAPIDebug extends VXAPIDebugDeclarations {
    public static void dbgSortieStandard(String text) { VXAPITrace.trace(new VXObjet[] {of(text)}); }
    public static void dbgActiveAssertion() { dbgActiveAssertion(true); }
    public static void dbgActiveAssertion(boolean active) { VXAssert.active = active; }
    public static void dbgAssertion(boolean holds) { dbgAssertion(holds, "Assertion non vérifiée."); }

    public static void dbgAssertion(boolean holds, String message) {
        if (!holds) throw new VXException(message);
    }
}
