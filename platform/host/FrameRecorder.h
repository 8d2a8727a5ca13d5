#pragma once
// Frames for a screen recording, on engine time: a YUV4MPEG2 video at 30
// frames a second and/or a numbered PNG every so many seconds. The run hands
// over the frame it shows together with its engine time; every mark of the
// recording that has come due by then gets that frame (a frame that stayed up
// longer than a mark is repeated, so the recording keeps the engine's time).
// The video's size is the first frame's.
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

#include "platform/host/HostOptions.h"
#include "platform/host/Y4mWriter.h"

class FrameRecorder {
public:
    static constexpr int kVideoFramesPerSecond = 30;

    FrameRecorder(const HostOptions& options, std::ostream& messages);
    ~FrameRecorder();

    bool active() const { return _videoOn || _picturesOn; }
    // A mark is due by engine time `t`: the frame shown then is wanted.
    bool due(double t) const;
    void frame(const uint8_t* rgba, int width, int height, double t);
    // Closes the video; tells what was written.
    void finish();

    int videoFrames() const { return _video.frames(); }
    int pictures() const { return _pictures; }
    // FILE.png -> FILE-00042.png (".png" added where FILE has another ending).
    static std::string pictureName(const std::string& file, long index);

private:
    bool videoDue(double t) const;
    bool pictureDue(double t) const;
    void writeVideo(const uint8_t* rgba, int width, int height, double t);
    void writePictures(const uint8_t* rgba, int width, int height, double t);

    std::ostream& _messages;
    std::string _videoFile;
    std::string _pictureFile;
    double _pictureEvery = 0.0;
    bool _videoOn = false;
    bool _picturesOn = false;
    Y4mWriter _video;
    long _nextVideoMark = 0;
    long _nextPictureMark = 0;
    int _pictures = 0;
    bool _finished = false;
};
