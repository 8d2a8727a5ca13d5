/*
 * Hooks the trace into the director, the shared audio engine and the two presenters; a presenter
 * found in place is kept as the next in line behind the tracing one.
 */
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

// Safe to call again: presenters installed since are wrapped too, and
// nothing is wrapped twice.
void TraceObservers::install() {
    Director::getInstance()->setSceneObserver([](Scene* scene) { Trace::scene(SceneName::of(scene)); });
    // Built once for the process, so a repeated install() sets the same backend again and the
    // effect ids it remembers keep their files.
    static const auto audio = std::make_shared<TracingAudioBackend>(std::make_shared<RecordingAudioBackend>());
    SimpleAudioEngine::setSharedBackend(audio);
    std::shared_ptr<UrlOpener> opener = UrlOpener::current();
    // A null opener fails the cast too and is wrapped; TracingUrlOpener then answers false.
    if (!dynamic_cast<TracingUrlOpener*>(opener.get()))
        UrlOpener::setCurrent(std::make_shared<TracingUrlOpener>(opener));
    std::shared_ptr<MessageBoxPresenter> boxes = MessageBoxPresenter::current();
    if (!dynamic_cast<TracingMessageBox*>(boxes.get()))
        MessageBoxPresenter::setCurrent(std::make_shared<TracingMessageBox>(boxes));
}

}  // namespace engine
