#pragma once
// Makes the attachments a skeleton JSON reader finds, resolving region and
// mesh attachments against an atlas. The engine's loader ties each such
// attachment to the texture of its atlas page.
#include <memory>
#include <string>

#include "platform/skeleton/Attachment.h"

struct spAtlas;
struct spSkin;

struct spAttachmentLoader {
    spAtlas* atlas = nullptr;  // not owned
    std::string error1;        // set when the last attachment could not be made
    std::string error2;
};

spAttachmentLoader* spEngineAttachmentLoader_create(spAtlas* atlas);
// Answers nothing (and sets error1/error2) when a region is missing.
std::unique_ptr<spAttachment> spAttachmentLoader_createAttachment(spAttachmentLoader* loader, spSkin* skin,
                                                                  spAttachmentType type, const std::string& name,
                                                                  const std::string& path);
void spAttachmentLoader_dispose(spAttachmentLoader* loader);
