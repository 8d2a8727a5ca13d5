package com.taviolab.wrapper;

import com.taviolab.stub.Recorder;

/** Stand-in for the application's play-games wrapper. Records each call; results are set by the test. */
public final class CreativePlayGames {
    private static final String C = "com/taviolab/wrapper/CreativePlayGames";

    private CreativePlayGames() {}

    public static boolean getSignedInGPGS() {
        Recorder.enter(C, "getSignedInGPGS");
        return Recorder.booleanResult(C + ".getSignedInGPGS");
    }

    public static void getLeaderboardGPGS() { Recorder.enter(C, "getLeaderboardGPGS"); }

    public static void submitScoreGPGS(int score, String leaderboard) {
        Recorder.enter(C, "submitScoreGPGS", score, leaderboard);
    }

    public static String getPlayerNameGPGS() {
        Recorder.enter(C, "getPlayerNameGPGS");
        return Recorder.stringResult(C + ".getPlayerNameGPGS");
    }

    public static boolean isScoreLoaded(String leaderboard) {
        Recorder.enter(C, "isScoreLoaded", leaderboard);
        return Recorder.booleanResult(C + ".isScoreLoaded");
    }

    public static int getScore(String leaderboard) {
        Recorder.enter(C, "getScore", leaderboard);
        return Recorder.intResult(C + ".getScore");
    }
}
