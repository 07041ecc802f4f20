package fr.brimlow.vxjava.core;

import fr.brimlow.vxjava.framework.exception.VXException;
import java.lang.reflect.Method;

/** Calls generated methods by name. */
public final class Calls {
    private Calls() {}

    public static VXObjet invoke(Object target, String name, VXObjet[] arguments) {
        Object[] values = arguments == null ? new Object[0] : arguments;
        for (Class<?> type = target.getClass(); type != null; type = type.getSuperclass()) {
            for (Method method : type.getDeclaredMethods()) {
                boolean named = VXChaine.fold(method.getName()).equals(VXChaine.fold(name));
                if (named && method.getParameterTypes().length == values.length) return call(method, target, values);
            }
        }
        throw new VXException(
            "La méthode " + Names.shown(name) + " n'existe pas avec " + values.length + " paramètre(s).");
    }

    private static VXObjet call(Method method, Object target, Object[] values) {
        try {
            method.setAccessible(true);
            Object result = method.invoke(target, values);
            return result == null ? new VXVoid(method.getName()) : VXObjet.of(result);
        } catch (ReflectiveOperationException failure) {
            if (failure.getCause() instanceof RuntimeException) throw (RuntimeException) failure.getCause();
            throw new AssertionError(failure);
        }
    }
}
