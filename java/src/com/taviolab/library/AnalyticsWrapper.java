package com.taviolab.library;

import com.taviolab.stub.Recorder;

/** Stand-in for the application's AnalyticsWrapper: records each call. */
public final class AnalyticsWrapper {
    private static final String C = "com/taviolab/library/AnalyticsWrapper";

    private AnalyticsWrapper() {}

    public static void logScreen(String screen) { Recorder.enter(C, "logScreen", screen); }

    public static void logEvent(String category, String action) { Recorder.enter(C, "logEvent", category, action); }
}
