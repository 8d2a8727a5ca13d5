/*
 * Turns the frames a run shows into a fixed-rate video and a numbered PNG sequence. Each output
 * counts its own marks, and the next mark's number gives the time at which it falls due; a frame
 * is written once for each mark due by its time. A failed write is reported and turns off that
 * output alone, so the other carries on.
 */
#include "platform/host/FrameRecorder.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/engine/render/Image.h"

namespace {

// A mark within this of a frame's time belongs to that frame.
constexpr double kDueSlack = 1e-6;

}  // namespace

FrameRecorder::FrameRecorder(const HostOptions& options, std::ostream& messages)
    : _messages(messages),
      _videoFile(options.record),
      _pictureFile(options.pictureFile),
      _pictureEvery(options.pictureEvery),
      _videoOn(!options.record.empty()),
      _picturesOn(!options.pictureFile.empty() && options.pictureEvery > 0.0) {}

// finish may still write a message here, so the stream given to the constructor must outlive the
// recorder.
FrameRecorder::~FrameRecorder() { finish(); }

// With index 7, shot.png gives shot-00007.png and shot.jpg gives shot.jpg-00007.png. The ending is
// matched in lower case only, and an index above 99999 takes more digits.
std::string FrameRecorder::pictureName(const std::string& file, long index) {
    static const std::string kPng = ".png";
    const bool png = file.size() > kPng.size() && file.compare(file.size() - kPng.size(), kPng.size(), kPng) == 0;
    const std::string stem = png ? file.substr(0, file.size() - kPng.size()) : file;
    char number[32];
    std::snprintf(number, sizeof number, "-%05ld", index);
    return stem + number + kPng;
}

// The time is computed from the mark's number rather than summed up, so rounding errors do not
// build up over a long recording: mark 3 falls at 3 / 30 = 0.1 s.
bool FrameRecorder::videoDue(double t) const {
    return _videoOn && static_cast<double>(_nextVideoMark) / kVideoFramesPerSecond <= t + kDueSlack;
}

bool FrameRecorder::pictureDue(double t) const {
    return _picturesOn && static_cast<double>(_nextPictureMark) * _pictureEvery <= t + kDueSlack;
}

bool FrameRecorder::due(double t) const { return videoDue(t) || pictureDue(t); }

void FrameRecorder::frame(const uint8_t* rgba, int width, int height, double t) {
    if (!rgba || width <= 0 || height <= 0) return;
    writeVideo(rgba, width, height, t);
    writePictures(rgba, width, height, t);
}

void FrameRecorder::writeVideo(const uint8_t* rgba, int width, int height, double t) {
    if (!videoDue(t)) return;
    // Opened on the first due frame, because the size is not known earlier.
    if (!_video.isOpen() && !_video.open(_videoFile, width, height, kVideoFramesPerSecond)) {
        _messages << "lumakisa: the recording " << _videoFile << " could not be made; recording stopped\n";
        _videoOn = false;
        return;
    }
    // After a frame at 0 s, one at 0.1 s finds marks 1, 2 and 3 due and is written three times.
    // The continue still advances the mark.
    for (; videoDue(t); ++_nextVideoMark) {
        if (_video.write(rgba, width, height)) continue;
        _messages << "lumakisa: the recording " << _videoFile << " could not be written; recording stopped\n";
        _video.close();
        _videoOn = false;
        return;
    }
}

void FrameRecorder::writePictures(const uint8_t* rgba, int width, int height, double t) {
    if (!pictureDue(t)) return;
    engine::Image image;
    // Built once and saved for each due mark. If it fails, the marks stay due and the next frame
    // tries again.
    if (!image.initWithRawData(rgba, width, height)) return;
    if (_pictures == 0) {
        // A sequence goes into a folder of its own: made when missing.
        std::error_code ignored;
        const std::filesystem::path folder = std::filesystem::path(_pictureFile).parent_path();
        // The error can be dropped: without the folder the save below fails and is reported.
        if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
    }
    for (; pictureDue(t); ++_nextPictureMark) {
        const std::string name = pictureName(_pictureFile, _nextPictureMark);
        if (image.saveToPng(name)) {
            ++_pictures;
            continue;
        }
        _messages << "lumakisa: the picture " << name << " could not be written; pictures stopped\n";
        _picturesOn = false;
        return;
    }
}

void FrameRecorder::finish() {
    // Lets the destructor follow an explicit finish without closing or reporting twice.
    if (_finished) return;
    _finished = true;
    if (_video.isOpen() || _video.frames() > 0) {
        if (!_video.close()) _messages << "lumakisa: the recording " << _videoFile << " was not written whole\n";
    }
}
