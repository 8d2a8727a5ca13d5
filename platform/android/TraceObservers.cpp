#include "platform/android/TraceObservers.h"

#include <memory>

#include "platform/android/SceneName.h"
#include "platform/android/TracingAudioBackend.h"
#include "platform/android/TracingPresenters.h"
#include "platform/engine/audio/RecordingAudioBackend.h"
#include "platform/engine/audio/SimpleAudioEngine.h"
#include "platform/engine/base/Trace.h"
#include "platform/engine/scene/Director.h"

namespace engine {

void TraceObservers::install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Director::getInstance()->setSceneObserver([](Scene* scene) { Trace::scene(SceneName::of(scene)); });
    SimpleAudioEngine::setSharedBackend(
        std::make_shared<TracingAudioBackend>(std::make_shared<RecordingAudioBackend>()));
    UrlOpener::setCurrent(std::make_shared<TracingUrlOpener>(UrlOpener::current()));
    MessageBoxPresenter::setCurrent(std::make_shared<TracingMessageBox>(MessageBoxPresenter::current()));
}

}  // namespace engine
