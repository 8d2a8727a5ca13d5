#pragma once
// Attachments: what a slot shows. Region and mesh attachments stand on an
// atlas region; the other kinds carry only geometry the stand-in keeps.
#include <string>

struct spAtlasRegion;

enum spAttachmentType {
    SP_ATTACHMENT_REGION,
    SP_ATTACHMENT_BOUNDING_BOX,
    SP_ATTACHMENT_MESH,
    SP_ATTACHMENT_LINKED_MESH,
    SP_ATTACHMENT_PATH,
    SP_ATTACHMENT_POINT,
    SP_ATTACHMENT_CLIPPING
};

struct spAttachment {
    std::string name;
    spAttachmentType type = SP_ATTACHMENT_REGION;
    std::string path;                  // region name in the atlas
    spAtlasRegion* region = nullptr;   // region and mesh kinds
    const void* rendererObject = nullptr;  // the page texture the engine would draw
    float x = 0.f, y = 0.f, rotation = 0.f;
    float scaleX = 1.f, scaleY = 1.f;
    float width = 0.f, height = 0.f;
    int vertexCount = 0;               // mesh, bounding box, path, clipping
};

// Answers the attachment type named in skeleton JSON ("region" when empty);
// false for a name the runtime does not know.
bool spAttachmentType_fromName(const std::string& name, spAttachmentType& type);
