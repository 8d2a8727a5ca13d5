package com.taviolab.sunavir;

import com.taviolab.stub.Recorder;

/** Stand-in for the notification statics of this activity class. Records each call. */
public final class AppActivity {
    private static final String C = "com/taviolab/sunavir/AppActivity";

    private AppActivity() {}

    public static void clearAllNotification() { Recorder.enter(C, "clearAllNotification"); }

    public static void updateNotification(int id, String title, String message) {
        Recorder.enter(C, "updateNotification", id, title, message);
    }
}
