// Writes the golden picture of the renderer test: render_golden_tool <out.png>
#include <cstdio>
#include <string>

#include "GoldenScene.h"
#include "RenderTestSupport.h"
#include "platform/engine/scene/Director.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <out.png>\n", argv[0]);
        // Status 2 means wrong usage and 1 a picture that could not be written.
        return 2;
    }
    rendertest::TempDir dir;
    engine::Director::resetForTests();
    const engine::Image frame = goldenscene::render(dir.path());
    // The frame is held by value, so it can still be saved once the director has been reset.
    engine::Director::resetForTests();
    if (!frame.saveToPng(argv[1])) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
