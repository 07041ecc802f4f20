package fr.brimlow.vxjava.core;

/** The base of generated structures. */
public abstract class VXStructure extends VXClasse {}
