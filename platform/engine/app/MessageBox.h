#pragma once
// The engine's message box: a message and a title shown over the running
// screen. The host installs the real presenter; until then boxes are
// recorded (tests, headless runner).
#include <memory>
#include <string>

namespace engine {

class MessageBoxPresenter {
public:
    virtual ~MessageBoxPresenter() = default;
    virtual void show(const std::string& message, const std::string& title) = 0;

    static std::shared_ptr<MessageBoxPresenter> current();
    // Null puts a fresh recording presenter in place.
    static void setCurrent(std::shared_ptr<MessageBoxPresenter> presenter);
};

// Null texts show as "".
void MessageBox(const char* message, const char* title);

}  // namespace engine
