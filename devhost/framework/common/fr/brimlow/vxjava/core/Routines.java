package fr.brimlow.vxjava.core;

import java.nio.charset.Charset;
import java.util.ArrayDeque;

/**
 * The calls that open and close every generated routine. They keep the names of the routines that run, so that an
 * error can tell in which one it was raised, and an error that nothing catches ends the program with a report in
 * Zelkan's terms instead of Java's stack.
 */
public abstract class Routines {
    private static final ThreadLocal<ArrayDeque<String>> RUNNING = new ThreadLocal<ArrayDeque<String>>() {
        @Override protected ArrayDeque<String> initialValue() { return new ArrayDeque<String>(); }
    };

    static {
        // Android has its own way to end an application that fails.
        if (!System.getProperty("java.vendor", "").contains("Android")) {
            Thread.setDefaultUncaughtExceptionHandler(new Thread.UncaughtExceptionHandler() {
                @Override public void uncaughtException(Thread thread, Throwable error) { report(thread, error); }
            });
        }
    }

    public static void initExecProcLocale(String name) { enter(name); }
    public static void finExecProcLocale() { leave(); }
    public static void initExecProcGlobale(String name) { enter(name); }
    public static void finExecProcGlobale() { leave(); }
    public static void initExecMethodeClasse(String name) { enter(name); }
    public static void initExecMethodeStatiqueClasse(String name, String className) { enter(className + "." + name); }
    public static void finExecMethodeClasse() { leave(); }
    public static void initExecConstructeurClasse() { enter("Constructeur"); }
    public static void finExecConstructeurClasse() { leave(); }

    /** The routine that runs on this thread, or null outside every routine. */
    public static String current() { return RUNNING.get().peek(); }

    static void enter(String name) { RUNNING.get().push(name); }

    static void leave() {
        if (!RUNNING.get().isEmpty()) RUNNING.get().pop();
    }

    /** The errors of Zelkan code, which know where they were raised. */
    public interface Raised {
        String getMessage();
        String getRoutine();
    }

    private static void report(Thread thread, Throwable error) {
        if (!(error instanceof Raised)) {
            // A fault of Java's own, whose stack is the best help.
            System.err.print("Exception in thread \"" + thread.getName() + "\" ");
            error.printStackTrace();
            return;
        }
        Raised raised = (Raised) error;
        StringBuilder text = new StringBuilder();
        if (raised.getRoutine() != null) {
            text.append("Appel ZK :\nTraitement de '").append(raised.getRoutine()).append("'\n\n");
        }
        text.append("Que s'est-il passé ?\n").append(raised.getMessage()).append('\n');
        byte[] bytes = text.toString().getBytes(Charset.forName("UTF-8"));
        System.err.write(bytes, 0, bytes.length);
        System.err.flush();
    }
}
