#include "support/EngineFixture.h"

#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/core/TemplateLibrary.h"

namespace orvo::test {

void EngineTest::SetUp() {
    Engine::Get().Reset();
    SceneManager::Clear();
    TemplateLibrary::Clear();
    Debug::Clear();
    Debug::SetEcho(false);
    Random::InitState(12345);
    Application::SetPlatform(RuntimePlatform::Desktop);
    Application::ClearQuitRequest();
    Screen::Reset();
}

void EngineTest::TearDown() {
    Engine::Get().Reset();
}

void EngineTest::RunFrames(int count, double seconds) {
    for (int i = 0; i < count; ++i) Engine::Get().Frame(seconds);
}

}  // namespace orvo::test
