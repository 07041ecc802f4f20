package android.content;

public class Intent {
    public static final int FLAG_ACTIVITY_NEW_TASK = 0x10000000;

    public Intent(Context context, Class<?> target) {}

    public Intent addFlags(int flags) { return this; }
    public Intent putExtra(String name, boolean value) { return this; }
}
