package com.taviolab.stub;

/**
 * Loads the native library from a Java frame, as the application does, so
 * that the library belongs to this class loader and the native methods of
 * the wrapper classes link to its exports.
 */
public final class NativeLoader {
    private NativeLoader() {}

    public static void load(String path) {
        System.load(path);
    }
}
