// The system's initialisation entry point, run once by the library-load hook.
#include <cstdlib>
#include <memory>

#include "app/StoryApplication.h"
#include "platform/engine/base/Log.h"
#include "platform/jni/AndroidAppInit.h"
#include "shell/ContentServerConfig.h"

namespace {

// The single application object; a later initialisation replaces (and so
// destroys) the earlier one.
std::unique_ptr<StoryApplication> appDelegate;

}  // namespace

extern "C" void engine_android_app_init(JNIEnv*) {
    engine::androidLog(engine::LogPriority::Debug, "main", "%s", __func__);
    // The new object registers itself as the shared application before the
    // old one goes, so the engine is never left without one.
    appDelegate.reset(new StoryApplication());
    // A desktop host may name another content server and key in its
    // environment; on a device neither is set and the build settings stay.
    ContentServerConfig::applyOverrides(std::getenv("LUMAKISA_CONTENT_SERVER"), std::getenv("LUMAKISA_API_KEY"));
}
