package fr.brimlow.vxjava.android;

import fr.brimlow.vxjava.framework.ihm.VXFenetreWidget;

/** The service that the manifest names for each widget; nothing starts it here. */
public abstract class VXServiceWidget extends android.app.Service {
    protected abstract VXFenetreWidget getFenetre();
}
