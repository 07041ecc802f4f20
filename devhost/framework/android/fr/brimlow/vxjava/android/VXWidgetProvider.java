package fr.brimlow.vxjava.android;

import android.content.Context;
import android.content.Intent;
import fr.brimlow.vxjava.core.VXProjet;
import fr.brimlow.vxjava.framework.ihm.VXFenetreWidget;

/** Receives the updates of a home-screen widget. */
public abstract class VXWidgetProvider extends android.content.BroadcastReceiver {
    protected abstract VXFenetreWidget getFenetre();
    protected abstract void creerProjet();
    protected abstract Class<?> getClasseServiceWidget();

    @Override public void onReceive(Context context, Intent intent) {
        // A widget starts the project without its launcher, on its first update in this process only.
        if (!VXProjet.isCreated()) creerProjet();
        VXProjet.start();
        getFenetre().trtMiseAJourWidget();
    }
}
