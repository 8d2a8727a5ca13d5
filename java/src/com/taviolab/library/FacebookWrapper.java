package com.taviolab.library;

import com.taviolab.stub.Recorder;

/** Stand-in for the application's FacebookWrapper: records each call; results are set by the test. */
public final class FacebookWrapper {
    private static final String C = "com/taviolab/library/FacebookWrapper";

    private FacebookWrapper() {}

    public static void login() { Recorder.enter(C, "login"); }
}
