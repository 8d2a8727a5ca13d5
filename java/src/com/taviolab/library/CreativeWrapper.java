package com.taviolab.library;

import com.taviolab.stub.Recorder;

/** Stand-in for the library package's CreativeWrapper (sharing only). */
public final class CreativeWrapper {
    private static final String C = "com/taviolab/library/CreativeWrapper";

    private CreativeWrapper() {}

    public static void shareText(String text) { Recorder.enter(C, "shareText", text); }
}
