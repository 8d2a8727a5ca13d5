package com.taviolab.stub;

/** Plain static methods for testing the engine's Java bridge on its own. */
public final class Probe {
    private Probe() {}

    public static String echo(String s) { return s; }

    /** The UTF-16 code units of s in hex ("0041 d83d"), or "null". */
    public static String codeUnits(String s) {
        if (s == null) return "null";
        StringBuilder out = new StringBuilder();
        for (int i = 0; i < s.length(); ++i) {
            if (i > 0) out.append(' ');
            out.append(String.format("%04x", (int) s.charAt(i)));
        }
        return out.toString();
    }

    /** The string made of the given hex code units, lone surrogates allowed. */
    public static String fromCodeUnits(String hex) {
        StringBuilder out = new StringBuilder();
        for (String unit : hex.trim().split("\\s+")) {
            if (!unit.isEmpty()) out.append((char) Integer.parseInt(unit, 16));
        }
        return out.toString();
    }

    public static String none() { return null; }

    public static boolean negate(boolean b) { return !b; }

    public static int twice(int i) { return 2 * i; }

    public static float half(int i) { return i / 2.0f; }

    public static void fail() { throw new IllegalStateException("probe failure"); }

    public static String failWithText() { throw new IllegalStateException("probe failure"); }
}
