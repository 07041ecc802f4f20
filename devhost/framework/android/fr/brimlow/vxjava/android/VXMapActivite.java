package fr.brimlow.vxjava.android;

/** The activity of a window that shows a map of the first API. */
public abstract class VXMapActivite extends VXActivite {}
