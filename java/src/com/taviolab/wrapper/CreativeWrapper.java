package com.taviolab.wrapper;

import com.taviolab.stub.Recorder;

/**
 * Stand-in for the application's CreativeWrapper: device, store and
 * application services. Records each call; results are set by the test.
 */
public final class CreativeWrapper {
    private static final String C = "com/taviolab/wrapper/CreativeWrapper";

    private CreativeWrapper() {}

    public static boolean hasInternetAccess() {
        Recorder.enter(C, "hasInternetAccess");
        return Recorder.booleanResult(C + ".hasInternetAccess");
    }

    public static String getUUID() {
        Recorder.enter(C, "getUUID");
        return Recorder.stringResult(C + ".getUUID");
    }

    public static String getCountry() {
        Recorder.enter(C, "getCountry");
        return Recorder.stringResult(C + ".getCountry");
    }

    public static void showToast(String message, int duration) { Recorder.enter(C, "showToast", message, duration); }

    public static void showMore() { Recorder.enter(C, "showMore"); }

    public static void showRate() { Recorder.enter(C, "showRate"); }

    public static void showMail() { Recorder.enter(C, "showMail"); }

    public static boolean isAppInstalled(String packageName) {
        Recorder.enter(C, "isAppInstalled", packageName);
        return Recorder.booleanResult(C + ".isAppInstalled");
    }

    public static void openOtherApp(String packageName) { Recorder.enter(C, "openOtherApp", packageName); }

    public static String getStringFromURL(String url) {
        Recorder.enter(C, "getStringFromURL", url);
        return Recorder.stringResult(C + ".getStringFromURL");
    }

    public static String getPackageName() {
        Recorder.enter(C, "getPackageName");
        return Recorder.stringResult(C + ".getPackageName");
    }

    public static void showLoadingDialog(String title, String message) {
        Recorder.enter(C, "showLoadingDialog", title, message);
    }

    public static void hideLoadingDialog() { Recorder.enter(C, "hideLoadingDialog"); }

    public static boolean isTablet() {
        Recorder.enter(C, "isTablet");
        return Recorder.booleanResult(C + ".isTablet");
    }

    public static int getVersionSDK() {
        Recorder.enter(C, "getVersionSDK");
        return Recorder.intResult(C + ".getVersionSDK");
    }

    public static float getAvailableMemory() {
        Recorder.enter(C, "getAvailableMemory");
        return Recorder.floatResult(C + ".getAvailableMemory");
    }

    public static int getDeviceCapabilityCode() {
        Recorder.enter(C, "getDeviceCapabilityCode");
        return Recorder.intResult(C + ".getDeviceCapabilityCode");
    }

    public static void showDialogUpdate(boolean mandatory) { Recorder.enter(C, "showDialogUpdate", mandatory); }

    public static void copyFileToSD(String fullPath, String fileName) {
        Recorder.enter(C, "copyFileToSD", fullPath, fileName);
    }

    public static void exit() { Recorder.enter(C, "exit"); }

    public static void shareText(String text) { Recorder.enter(C, "shareText", text); }

    public static float getSoundDuration(String path) {
        Recorder.enter(C, "getSoundDuration", path);
        return Recorder.floatResult(C + ".getSoundDuration");
    }

    public static native void onCopyFileToSDSuccess(String path);

    public static native void onAppPaused();

    public static native void onAppResumed();
}
