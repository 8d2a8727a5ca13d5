#pragma once
// The assets folders the monkey runs on:
//   "road"   the road's tiny folder (splash, menu, page 1; every other screen
//            finds its pictures missing);
//   "menu"   the road's folder without the story's pictures: the menu can
//            still be walked, every screen behind it has no picture at all;
//   "empty"  an empty folder;
//   "learned" the road's folder grown by a few short monkey runs: each
//            picture a run logged as missing is put in as a plain one of a
//            size guessed from its name, and the next run goes deeper (the
//            way to reach every screen with pictures before the asset pack);
//   "sparse" the learned folder with every third picture taken out (each
//            screen with some of its pictures missing);
//   any other text is a folder of assets to use as it is.
#include <set>
#include <string>

class MonkeyAssets {
public:
    // Writes the folder below `scratch` when it is one of ours; answers the
    // root with a trailing '/', or "" when it could not be made.
    static std::string prepare(const std::string& kind, const std::string& scratch);
    // Plain pictures for the given missing files below `root`; answers how
    // many were written.
    static int fillIn(const std::string& root, const std::set<std::string>& missing);
};
