/*
 * Maps the type names used in skeleton JSON to attachment types through a fixed table. Several
 * names may lead to one type, so files that say "skinnedmesh" or "weightedmesh" load as plain
 * meshes.
 */
#include "platform/skeleton/Attachment.h"

namespace {
struct TypeName {
    const char* name;
    spAttachmentType type;
};
const TypeName kTypeNames[] = {
    {"region", SP_ATTACHMENT_REGION},
    {"boundingbox", SP_ATTACHMENT_BOUNDING_BOX},
    {"mesh", SP_ATTACHMENT_MESH},
    {"linkedmesh", SP_ATTACHMENT_LINKED_MESH},
    {"skinnedmesh", SP_ATTACHMENT_MESH},  // older exports
    {"weightedmesh", SP_ATTACHMENT_MESH},
    {"path", SP_ATTACHMENT_PATH},
    {"point", SP_ATTACHMENT_POINT},
    {"clipping", SP_ATTACHMENT_CLIPPING},
};
}  // namespace

bool spAttachmentType_fromName(const std::string& name, spAttachmentType& type) {
    if (name.empty()) {
        type = SP_ATTACHMENT_REGION;
        return true;
    }
    for (const TypeName& t : kTypeNames) {
        if (name == t.name) {
            type = t.type;
            return true;
        }
    }
    // The comparison is exact, including case. On a miss, type keeps whatever the caller had in
    // it.
    return false;
}
