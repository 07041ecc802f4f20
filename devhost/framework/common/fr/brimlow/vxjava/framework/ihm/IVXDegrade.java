package fr.brimlow.vxjava.framework.ihm;

/** A gradient of colours. */
public interface IVXDegrade {}
