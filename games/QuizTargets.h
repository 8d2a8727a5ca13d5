#pragma once
// The screen the picture quiz hands its stars to. A target that is not in
// the build is null: the quiz logs one line and stays.
namespace engine {
class Scene;
}

class QuizTargets {
public:
    using Factory = engine::Scene* (*)();
    QuizTargets() = delete;

    static Factory results();

private:
    friend struct QuizTargetsTestAccess;
    static Factory _results;
};
