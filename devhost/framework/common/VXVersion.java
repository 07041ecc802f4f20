/** The main class of the framework's archive, and of the exported archives that are not applications. */
public final class VXVersion {
    private static final String VERSION = "18.0.134";

    private VXVersion() {}

    /** With "-c", prints the bare version, as the module reads it. */
    public static void main(String[] arguments) {
        boolean bare = arguments.length == 1 && arguments[0].equals("-c");
        System.out.println(bare ? VERSION + Build.SUFFIX : "VX stand-in framework " + VERSION);
    }
}
