#pragma once
// Keeps every message box it is asked to show, in order.
#include <string>
#include <vector>

#include "platform/engine/app/MessageBox.h"

namespace engine {

class RecordingMessageBox : public MessageBoxPresenter {
public:
    struct Shown {
        std::string message;
        std::string title;
    };

    void show(const std::string& message, const std::string& title) override;
    const std::vector<Shown>& shown() const { return _shown; }
    void clear() { _shown.clear(); }

private:
    std::vector<Shown> _shown;
};

}  // namespace engine
