package fr.brimlow.vxjava.core;

/** The base of generated collections of procedures. */
public abstract class VXCollProc extends Routines {}
