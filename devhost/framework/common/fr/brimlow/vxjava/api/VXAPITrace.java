package fr.brimlow.vxjava.api;

import fr.brimlow.vxjava.core.*;
import java.nio.charset.Charset;

/** Trace writes a line to standard output, in UTF-8. */
public final class VXAPITrace extends VXAPITraceDeclarations {
    public static void trace() { trace(new VXObjet[0]); }

    public static void trace(VXObjet[] values) {
        byte[] line = (VXAPITableau.tableauVersChaine(new VXSerie(values), " ").getString() + "\n").getBytes(Charset.forName("UTF-8"));
        System.out.write(line, 0, line.length);
        System.out.flush();
    }
}
