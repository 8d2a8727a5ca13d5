/*
 * Writes the given entries one after another into a new archive with minizip, remembering a
 * failure in one flag while still closing what was opened.
 */
#include "tests/platform/engine/base/ZipFixture.h"

#include <zip.h>
#include <zlib.h>

namespace lktest {

bool writeZip(const std::string& path, const std::vector<ZipEntryDef>& entries) {
    zipFile zf = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (!zf) return false;
    bool ok = true;
    for (const ZipEntryDef& e : entries) {
        zip_fileinfo info{};
        // Method 0 stores the bytes unchanged.
        int method = e.deflate ? Z_DEFLATED : 0;
        int level = e.deflate ? Z_DEFAULT_COMPRESSION : 0;
        if (zipOpenNewFileInZip64(zf, e.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, method, level, 0) !=
            ZIP_OK) {
            ok = false;
            // No entry is open at this point, so only the archive itself is left to close.
            break;
        }
        // An empty entry needs no write. After a failed write the entry is still closed below.
        if (!e.data.empty() &&
            zipWriteInFileInZip(zf, e.data.data(), static_cast<unsigned>(e.data.size())) != ZIP_OK)
            ok = false;
        if (zipCloseFileInZip(zf) != ZIP_OK) ok = false;
    }
    // Closing writes the directory and frees the handle, so it also runs after an error.
    if (zipClose(zf, nullptr) != ZIP_OK) ok = false;
    return ok;
}

}  // namespace lktest
