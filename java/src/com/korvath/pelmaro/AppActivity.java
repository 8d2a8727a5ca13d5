package com.korvath.pelmaro;

import com.taviolab.stub.Recorder;

/** Stand-in for the social-share static of this activity class. Records each call. */
public final class AppActivity {
    private static final String C = "com/korvath/pelmaro/AppActivity";

    private AppActivity() {}

    public static void share() { Recorder.enter(C, "share"); }
}
