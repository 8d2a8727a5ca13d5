// lk_road_assets DIR: writes the tiny assets folder of the road from the
// splash to story page 1 (see RoadAssets.h) into DIR.
#include <cstdio>

#include "tools/road/RoadAssets.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: lk_road_assets DIR\n");
        return 2;
    }
    if (!RoadAssets::write(argv[1])) {
        std::fprintf(stderr, "lk_road_assets: some files could not be written below %s\n", argv[1]);
        return 1;
    }
    return 0;
}
