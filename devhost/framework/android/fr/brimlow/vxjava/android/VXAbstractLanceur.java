package fr.brimlow.vxjava.android;

import android.app.Activity;
import android.os.Bundle;

/** The activity with which an application starts. */
public abstract class VXAbstractLanceur extends Activity {
    public abstract void init();
    public abstract void run();

    @Override protected void onCreate(Bundle state) {
        super.onCreate(state);
        init();
        run();
        finish();
    }
}
