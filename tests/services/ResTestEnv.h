#pragma once
// A fresh world for the resource-service and utility tests: a temp folder as
// both the assets root and the writable folder, a user-data store that has
// been initialised, empty caches and pool, the root and mode at their
// defaults. Fixture files (tiny PNG/JPEG pictures, skeletons, atlases) are
// written below the temp folder by the tests themselves.
#include <gtest/gtest.h>

#include <string>

namespace restest {

class ResTestEnv : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a picture of the given size (solid colour) at assets/<name>.
    void writePng(const std::string& name, int width, int height);
    void writeJpeg(const std::string& name, int width, int height);
    void writeText(const std::string& name, const std::string& text);
    // Assets root (ends with '/').
    const std::string& dir() const { return _dir; }

private:
    std::string _dir;
};

}  // namespace restest
