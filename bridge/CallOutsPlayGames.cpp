// Call-outs to the Java part's play-games services.
#include "bridge/JavaCallOuts.h"
#include "bridge/JavaClassPaths.h"
#include "platform/jni/JniCall.h"

using engine::JniCall;
using engine::JniStaticMethod;

namespace {
using JavaClassPaths::kPlayGames;

// Call-out                          Method                Signature
constexpr JniStaticMethod kIsGPGSignedIn      {kPlayGames, "getSignedInGPGS",    "()Z"};
// Despite the "get" in the Java name, the signature returns nothing, so there is no result to
// read.
constexpr JniStaticMethod kGPGOpenLeaderboard {kPlayGames, "getLeaderboardGPGS", "()V"};
// The score precedes the leaderboard, both here and in GPGSubmitScore.
constexpr JniStaticMethod kGPGSubmitScore     {kPlayGames, "submitScoreGPGS",    "(ILjava/lang/String;)V"};
constexpr JniStaticMethod kGPGGetPlayerName   {kPlayGames, "getPlayerNameGPGS",  "()Ljava/lang/String;"};
constexpr JniStaticMethod kGPGIsScoreLoaded   {kPlayGames, "isScoreLoaded",      "(Ljava/lang/String;)Z"};
// Returns a Java int, so scores are limited to the 32-bit signed range.
constexpr JniStaticMethod kGPGGetScore        {kPlayGames, "getScore",           "(Ljava/lang/String;)I"};
}  // namespace

extern "C" {
bool isGPGSignedIn() { return JniCall::call<bool>(kIsGPGSignedIn); }
void GPGOpenLeaderboard() { JniCall::call<void>(kGPGOpenLeaderboard); }
void GPGSubmitScore(int score, const char* leaderboard) { JniCall::call<void>(kGPGSubmitScore, score, leaderboard); }
std::string GPGGetPlayerName() { return JniCall::call<std::string>(kGPGGetPlayerName); }
bool GPGIsScoreLoaded(const char* leaderboard) { return JniCall::call<bool>(kGPGIsScoreLoaded, leaderboard); }
// A score of 0 and a failed call both come back as 0, so the number alone does not show whether a
// score was read.
int GPGGetScore(const char* leaderboard) { return JniCall::call<int>(kGPGGetScore, leaderboard); }
}  // extern "C"
