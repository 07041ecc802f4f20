package fr.brimlow.vxjava.android;

/** The service that every manifest names; nothing starts it here. */
public class VXServiceLocal extends android.app.Service {}
