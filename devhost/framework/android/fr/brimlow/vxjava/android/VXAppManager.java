package fr.brimlow.vxjava.android;

/** The application class that every manifest names. */
public class VXAppManager extends android.app.Application {}
