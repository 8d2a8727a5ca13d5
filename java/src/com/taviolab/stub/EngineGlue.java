package com.taviolab.stub;

/**
 * The engine's glue as the Java side's renderer and activity see it: the
 * native methods of the library's Android glue. A host creates the JVM,
 * loads the library through NativeLoader and calls these on its main thread,
 * as the renderer thread does on the device.
 */
public final class EngineGlue {
    private EngineGlue() {}

    public static native void nativeSetPaths(String assetsRoot, String writablePath);

    public static native boolean nativeSetTrace(String path);

    public static native void nativeSetOffline(boolean offline);

    public static native void nativeSetSeed(long seed);

    public static native void nativeInit(int width, int height);

    public static native void nativeRender(float dt);

    public static native void nativeTouchesBegin(int id, float x, float y);

    public static native void nativeTouchesMove(int id, float x, float y);

    public static native void nativeTouchesEnd(int id, float x, float y);

    public static native void nativeTouchesCancel(int id, float x, float y);

    public static native void nativeKeyEvent(int keyCode, boolean pressed);

    public static native void nativeOnPause();

    public static native void nativeOnResume();

    public static native boolean nativeScreenshot(String path);

    public static native boolean nativeIsEnded();
}
