package com.taviolab.stub;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.HashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;

/**
 * The stand-in's recording backend. Every stand-in method reports its call
 * here; tests read the calls back and set beforehand what each method
 * returns or whether it throws. A method is keyed "class/path.method".
 */
public final class Recorder {
    private static final List<String> calls = new ArrayList<>();
    private static final List<Object[]> arguments = new ArrayList<>();
    private static final Map<String, Object> results = new HashMap<>();
    private static final Set<String> throwing = new HashSet<>();

    private Recorder() {}

    /** Records one call; throws when the test asked this method to. */
    public static synchronized void enter(String className, String method, Object... args) {
        String key = className + "." + method;
        calls.add(describe(key, args));
        arguments.add(args.clone());
        if (throwing.contains(key)) {
            throw new IllegalStateException("stand-in failure in " + key);
        }
    }

    public static synchronized boolean booleanResult(String key) {
        Object v = results.get(key);
        return v instanceof Boolean && (Boolean) v;
    }

    public static synchronized int intResult(String key) {
        Object v = results.get(key);
        return v instanceof Integer ? (Integer) v : 0;
    }

    public static synchronized float floatResult(String key) {
        Object v = results.get(key);
        return v instanceof Float ? (Float) v : 0.0f;
    }

    /** Null unless the test set a string. */
    public static synchronized String stringResult(String key) {
        Object v = results.get(key);
        return v instanceof String ? (String) v : null;
    }

    public static synchronized void setBoolean(String key, boolean value) { results.put(key, value); }
    public static synchronized void setInt(String key, int value) { results.put(key, value); }
    public static synchronized void setFloat(String key, float value) { results.put(key, value); }
    public static synchronized void setString(String key, String value) { results.put(key, value); }
    public static synchronized void setThrows(String key) { throwing.add(key); }

    public static synchronized void reset() {
        calls.clear();
        arguments.clear();
        results.clear();
        throwing.clear();
    }

    public static synchronized int size() { return calls.size(); }

    /** Call i as "class/path.method(args)": strings quoted, null as null. */
    public static synchronized String call(int i) { return calls.get(i); }

    /** Argument k of call i as the object Java received (strings unchanged). */
    public static synchronized Object argument(int i, int k) { return arguments.get(i)[k]; }

    private static String describe(String key, Object[] args) {
        StringBuilder out = new StringBuilder(key).append('(');
        for (int k = 0; k < args.length; ++k) {
            if (k > 0) out.append(',');
            Object a = args[k];
            if (a instanceof String) out.append('"').append(a).append('"');
            else out.append(a);
        }
        return out.append(')').toString();
    }
}
