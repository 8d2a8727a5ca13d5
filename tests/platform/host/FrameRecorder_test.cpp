// Frames for a recording: the video file's shape and colours, frames fitted
// when the size changes, and the marks of engine time each frame fills (a
// frame that stayed up longer is repeated); the PNG sequence's names; a file
// that cannot be made stops the recording with one message.
#include "platform/host/FrameRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/host/Y4mWriter.h"
#include "tests/platform/engine/audio/OggFixture.h"

namespace {

// Fills a tightly packed RGBA picture, four bytes a pixel with full alpha and no padding between
// rows: solid(5, 3, ...) gives 60 bytes. The cast comes first so that the whole size is worked out
// in size_t.
std::vector<uint8_t> solid(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = r;
        px[i + 1] = g;
        px[i + 2] = b;
        px[i + 3] = 255;
    }
    return px;
}

// A file that cannot be opened reads as empty, so the caller's check of size or header is what
// fails. Binary mode and the counted append keep zero bytes and line ends as they are on disk.
std::string slurp(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    std::string out;
    if (!f) return out;
    char buf[65536];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) out.append(buf, n);
    std::fclose(f);
    return out;
}

TEST(Y4mWriter, WritesStudioRangeFramesOfEvenSidesAfterItsHeader) {
    lktest::TempDir dir;
    const std::string path = dir.path() + "v.y4m";
    Y4mWriter video;
    ASSERT_TRUE(video.open(path, 5, 3, 30));  // odd sides are cut to 4 x 2
    EXPECT_EQ(video.width(), 4);
    EXPECT_EQ(video.height(), 2);
    // The expected bytes follow the BT.601 studio range, where luma runs from 16 to 235 and 128
    // means no colour. Red, for example: luma 16 + 0.257 * 255 is about 82, u 128 - 0.148 * 255
    // about 90, v 128 + 0.439 * 255 about 240.
    const struct {
        uint8_t r, g, b;
        uint8_t y, u, v;
    } colours[] = {{255, 255, 255, 235, 128, 128}, {0, 0, 0, 16, 128, 128}, {255, 0, 0, 82, 90, 240},
                   {0, 0, 255, 41, 240, 110}};
    for (const auto& c : colours) {
        const std::vector<uint8_t> px = solid(5, 3, c.r, c.g, c.b);
        ASSERT_TRUE(video.write(px.data(), 5, 3));
    }
    EXPECT_EQ(video.frames(), 4);
    ASSERT_TRUE(video.close());

    const std::string bytes = slurp(path);
    const std::string header = "YUV4MPEG2 W4 H2 F30:1 Ip A1:1 C420jpeg\n";
    ASSERT_EQ(bytes.compare(0, header.size(), header), 0) << bytes.substr(0, 60);
    // The "FRAME\n" marker, 8 luma bytes, then u and v at half the width and height, 2 bytes each:
    // 6 + 8 + 4 = 18 bytes a frame.
    const size_t frameBytes = 6 + 4 * 2 + 2 * 2 * 1;
    ASSERT_EQ(bytes.size(), header.size() + 4 * frameBytes);
    for (size_t i = 0; i < 4; ++i) {
        const std::string frame = bytes.substr(header.size() + i * frameBytes, frameBytes);
        ASSERT_EQ(frame.substr(0, 6), "FRAME\n");
        // Luma sits at bytes 6 to 13, u at 14 and 15, v at 16 and 17. The casts matter because a
        // plain char may be signed, and 235 would then compare as a negative number.
        for (int p = 0; p < 8; ++p) EXPECT_EQ(uint8_t(frame[6 + p]), colours[i].y) << i;
        for (int p = 0; p < 2; ++p) {
            EXPECT_EQ(uint8_t(frame[14 + p]), colours[i].u) << i;
            EXPECT_EQ(uint8_t(frame[16 + p]), colours[i].v) << i;
        }
    }
    // Cut to even, a side of 1 leaves nothing to record. The second open fails because its folder
    // does not exist.
    EXPECT_FALSE(video.open(dir.path() + "v1.y4m", 1, 1, 30));
    EXPECT_FALSE(video.open(dir.path() + "no/folder/v.y4m", 64, 64, 30));
}

TEST(Y4mWriter, FitsAFrameOfAnotherSizeWholeBetweenBlackBands) {
    // Twice as wide as high: scaled to 4 x 2, bands above and below.
    std::vector<uint8_t> wide = solid(8, 4, 255, 255, 255);
    std::vector<uint8_t> fitted;
    Y4mWriter::fit(wide.data(), 8, 4, fitted, 4, 4);
    ASSERT_EQ(fitted.size(), 4u * 4 * 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            const uint8_t* p = &fitted[(y * 4 + x) * 4];
            // The scale is the smaller of 4/8 and 4/4, so the picture is 2 rows high and the spare
            // 2 rows split evenly, one above and one below.
            const bool inside = y >= 1 && y <= 2;
            EXPECT_EQ(p[0], inside ? 255 : 0) << x << "," << y;
            // The bands are opaque too, not just black.
            EXPECT_EQ(p[3], 255);
        }
    // Four times as high as wide: one column between bands.
    std::vector<uint8_t> tall = solid(2, 8, 9, 9, 9);
    // Here the scale is 4/8, giving 1 x 4. Three columns are spare and the odd one goes to the
    // right: the picture lands in column 1, with column 0 and columns 2 and 3 as bands.
    Y4mWriter::fit(tall.data(), 2, 8, fitted, 4, 4);
    EXPECT_EQ(fitted[0], 0);
    EXPECT_EQ(fitted[(0 * 4 + 1) * 4], 9);
    EXPECT_EQ(fitted[(3 * 4 + 3) * 4], 0);
}

class FrameRecorderTest : public ::testing::Test {
protected:
    // Asks for both outputs at once. The test makes no "shots" folder itself, so the pictures
    // depend on the recording side to create it.
    HostOptions options() const {
        HostOptions o;
        o.record = dir.path() + "run.y4m";
        o.pictureEvery = 0.25;
        o.pictureFile = dir.path() + "shots/p.png";
        return o;
    }
    lktest::TempDir dir;
    std::ostringstream messages;
};

TEST_F(FrameRecorderTest, EveryMarkDueByAFramesTimeGetsThatFrame) {
    FrameRecorder recorder(options(), messages);
    ASSERT_TRUE(recorder.active());
    const std::vector<uint8_t> black = solid(64, 48, 0, 0, 0), white = solid(64, 48, 255, 255, 255);
    EXPECT_TRUE(recorder.due(0.0));
    recorder.frame(black.data(), 64, 48, 0.0);
    // 0.01 lies before the next video mark at 1/30 and the next picture mark at 0.25. Asking does
    // not use a mark up: 1/30 is found due here and is still filled by the next frame.
    EXPECT_FALSE(recorder.due(0.01));
    EXPECT_TRUE(recorder.due(1.0 / 30.0));
    recorder.frame(white.data(), 64, 48, 0.1);  // video marks at 1/30, 2/30 and 3/30
    recorder.frame(white.data(), 64, 48, 0.1);  // nothing new is due
    const std::vector<uint8_t> other = solid(100, 30, 255, 0, 0);
    // The first frame set the video's size, so this one must be fitted. It fills the video marks
    // 4/30 to 15/30 and both picture marks still open, 0.25 and 0.5.
    recorder.frame(other.data(), 100, 30, 0.5);  // 12 marks more; fitted into 64 x 48
    recorder.finish();
    // 1 frame at 0, 3 at 0.1, none from the repeated call, 12 at 0.5.
    EXPECT_EQ(recorder.videoFrames(), 16);
    EXPECT_EQ(recorder.pictures(), 3);  // at 0, 0.25 and 0.5
    EXPECT_EQ(messages.str(), "");

    const std::string bytes = slurp(dir.path() + "run.y4m");
    const std::string header = "YUV4MPEG2 W64 H48 F30:1 Ip A1:1 C420jpeg\n";
    const size_t frameBytes = 6 + 64 * 48 * 3 / 2;
    ASSERT_EQ(bytes.size(), header.size() + 16 * frameBytes);
    // The first frame black, the next three white.
    EXPECT_EQ(uint8_t(bytes[header.size() + 6]), 16);
    // Byte 6 of a frame is its first luma sample, just past the marker.
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(uint8_t(bytes[header.size() + i * frameBytes + 6]), 235) << i;
    for (const char* name : {"p-00000.png", "p-00001.png", "p-00002.png"})
        EXPECT_TRUE(std::filesystem::exists(dir.path() + "shots/" + name)) << name;
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "shots/p-00003.png"));
}

TEST_F(FrameRecorderTest, NamesPicturesByTheirMarkAndStopsOnceAtAFileItCannotMake) {
    // The number goes before the extension, and a name without one gets ".png". Five digits are a
    // minimum width, so 123456 keeps all six.
    EXPECT_EQ(FrameRecorder::pictureName("/a/run.png", 42), "/a/run-00042.png");
    EXPECT_EQ(FrameRecorder::pictureName("/a/run", 7), "/a/run-00007.png");
    EXPECT_EQ(FrameRecorder::pictureName("x.png", 123456), "x-123456.png");

    // Each output gets a path that fails: the video's folder is missing, and nobody can create a
    // folder under /proc.
    HostOptions o = options();
    o.record = dir.path() + "missing/folder/run.y4m";
    o.pictureFile = "/proc/no-pictures-here/p.png";
    FrameRecorder recorder(o, messages);
    const std::vector<uint8_t> px = solid(16, 16, 1, 2, 3);
    // The times run from 0 to 4.5 with new marks due at each step, so an output that kept trying
    // would report its failure again. The two newlines counted below are one message for each
    // output.
    for (int i = 0; i < 10; ++i) recorder.frame(px.data(), 16, 16, i * 0.5);
    recorder.finish();
    EXPECT_FALSE(recorder.active());
    EXPECT_EQ(recorder.videoFrames(), 0);
    EXPECT_EQ(recorder.pictures(), 0);
    const std::string said = messages.str();
    EXPECT_NE(said.find("the recording " + o.record + " could not be made"), std::string::npos) << said;
    EXPECT_NE(said.find("could not be written; pictures stopped"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 2) << said;

    // Nothing asked: nothing due, nothing written.
    FrameRecorder idle(HostOptions{}, messages);
    // Neither a video nor pictures were asked for, so even a time far past every usual mark has
    // nothing due.
    EXPECT_FALSE(idle.active());
    EXPECT_FALSE(idle.due(100.0));
}

}  // namespace
