package com.taviolab.library;

import com.taviolab.stub.Recorder;

/** Stand-in for the application's FirebaseWrapper: records each call. */
public final class FirebaseWrapper {
    private static final String C = "com/taviolab/library/FirebaseWrapper";

    private FirebaseWrapper() {}

    public static void logScreen(String screen) { Recorder.enter(C, "logScreen", screen); }

    public static void logEvent(String category, String action) { Recorder.enter(C, "logEvent", category, action); }

    public static void logCustom(String event) { Recorder.enter(C, "logCustom", event); }

    public static void addToBundle(String key, String value) { Recorder.enter(C, "addToBundle", key, value); }

    public static void addToBundle(String key, int value) { Recorder.enter(C, "addToBundle", key, value); }
}
