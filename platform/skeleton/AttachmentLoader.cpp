/*
 * Builds attachments for a skeleton reader and ties the kinds that show a texture to a region of
 * the loader's atlas. The loader borrows the atlas, and the attachments point into its regions and
 * pages, so the atlas must outlive both.
 */
#include "platform/skeleton/AttachmentLoader.h"

#include "platform/skeleton/Atlas.h"
#include "platform/skeleton/SkeletonRecorder.h"

using engine::SkeletonObject;
using engine::SkeletonRecorder;

namespace {
bool needsRegion(spAttachmentType type) {
    return type == SP_ATTACHMENT_REGION || type == SP_ATTACHMENT_MESH || type == SP_ATTACHMENT_LINKED_MESH;
}
}  // namespace

spAttachmentLoader* spEngineAttachmentLoader_create(spAtlas* atlas) {
    auto* loader = new spAttachmentLoader();
    loader->atlas = atlas;
    SkeletonRecorder::recordCreate(SkeletonObject::AttachmentLoader, loader);
    return loader;
}

std::unique_ptr<spAttachment> spAttachmentLoader_createAttachment(spAttachmentLoader* loader, spSkin*,
                                                                  spAttachmentType type, const std::string& name,
                                                                  const std::string& path) {
    if (!loader) return nullptr;
    // Cleared on each call, so the error texts describe the latest attachment and not an earlier
    // failure.
    loader->error1.clear();
    loader->error2.clear();
    auto attachment = std::make_unique<spAttachment>();
    attachment->name = name;
    attachment->type = type;
    // The path is optional: an attachment "hand" without one looks for a region called "hand".
    attachment->path = path.empty() ? name : path;
    if (needsRegion(type)) {
        // A loader without an atlas finds no region, so these kinds fail here while the others can
        // still be made.
        spAtlasRegion* region = spAtlas_findRegion(loader->atlas, attachment->path.c_str());
        if (!region) {
            loader->error1 = "Region not found in atlas: ";
            loader->error2 = attachment->path + " (attachment: " + name + ")";
            return nullptr;
        }
        attachment->region = region;
        attachment->rendererObject = region->page;
    }
    return attachment;
}

void spAttachmentLoader_dispose(spAttachmentLoader* loader) {
    if (!loader) return;
    SkeletonRecorder::recordDispose(SkeletonObject::AttachmentLoader, loader);
    delete loader;
}
