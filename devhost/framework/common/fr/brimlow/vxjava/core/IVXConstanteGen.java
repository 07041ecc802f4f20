package fr.brimlow.vxjava.core;

/** The least and the greatest character. */
public interface IVXConstanteGen {
    VXObjet ZK_CARACT_MIN = new VXChaineU("\0");
    VXObjet ZK_CARACT_MAX = new VXChaineU(String.valueOf(Character.MAX_VALUE));
}
