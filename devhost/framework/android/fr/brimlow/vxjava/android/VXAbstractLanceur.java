package fr.brimlow.vxjava.android;

import android.app.Activity;
import android.os.Bundle;
import fr.brimlow.vxjava.core.VXProjet;

/** The activity with which an application starts. */
public abstract class VXAbstractLanceur extends Activity {
    public abstract void init();
    public abstract void run();

    @Override protected void onCreate(Bundle state) {
        super.onCreate(state);
        // A widget may have created the project already.
        if (!VXProjet.isCreated()) init();
        run();
        finish();
    }
}
