package fr.brimlow.vxjava.android;

import fr.brimlow.vxjava.framework.ihm.VXFenetre;

/** The activity of one window. */
public abstract class VXActivite extends android.app.Activity {
    protected abstract VXFenetre getFenetre();
}
