#pragma once
// Texture atlas of the skeleton runtime: the text form that sits beside a
// skeleton ("name.atlas"), one or more pages (texture files) each holding
// named regions. Nothing is drawn, so pages keep only their texture path.
#include <memory>
#include <string>
#include <vector>

struct spAtlas;

enum spAtlasWrap { SP_ATLAS_CLAMPTOEDGE, SP_ATLAS_REPEAT };

struct spAtlasPage {
    spAtlas* atlas = nullptr;
    std::string name;         // texture file name as written in the atlas
    std::string texturePath;  // atlas folder + name: what the engine would load
    int width = 0;
    int height = 0;
    std::string format = "RGBA8888";
    std::string minFilter = "Nearest";
    std::string magFilter = "Nearest";
    spAtlasWrap uWrap = SP_ATLAS_CLAMPTOEDGE;
    spAtlasWrap vWrap = SP_ATLAS_CLAMPTOEDGE;
    bool pma = false;
    float scale = 1.f;
};

struct spAtlasRegion {
    spAtlasPage* page = nullptr;
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;
    float u = 0.f, v = 0.f, u2 = 0.f, v2 = 0.f;
    int offsetX = 0, offsetY = 0;
    int originalWidth = 0, originalHeight = 0;
    int degrees = 0;  // 0, or 90 for the packer's "rotate: true"
    int index = -1;
};

struct spAtlas {
    std::string path;  // file it was read from ("" when read from memory)
    std::vector<std::unique_ptr<spAtlasPage>> pages;
    std::vector<std::unique_ptr<spAtlasRegion>> regions;
    void* rendererObject = nullptr;
};

// Parses atlas text; `dir` goes in front of each page's texture name.
// Answers nothing when the text is not an atlas.
spAtlas* spAtlas_create(const char* data, int length, const char* dir, void* rendererObject);
spAtlas* spAtlas_createFromFile(const char* path, void* rendererObject);
spAtlasRegion* spAtlas_findRegion(const spAtlas* atlas, const char* name);
void spAtlas_dispose(spAtlas* atlas);
// Why the last create on this thread answered nothing ("" after a success).
const char* spAtlas_getLastError();
