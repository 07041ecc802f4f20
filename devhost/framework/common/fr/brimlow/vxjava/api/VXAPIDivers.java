package fr.brimlow.vxjava.api;

import fr.brimlow.vxjava.core.*;

public final class VXAPIDivers extends VXAPIDiversDeclarations {
    public static VXObjet occurrence(VXObjet array) { return VXAPITableau.tableauOccurrence(array); }
}
