#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Scripts/Singletons/AudioManager.h"
#include "Scripts/Singletons/FileManager.h"
#include "Scripts/Singletons/GameManager.h"
#include "Scripts/Singletons/ObjectPool.h"
#include "Scripts/Singletons/PlayerData.h"
#include "Scripts/Singletons/SettingsManager.h"
#include "Scripts/Singletons/UIManager.h"
#include "platform/audio/AudioClip.h"
#include "support/EngineFixture.h"

namespace orvo::test {

// The seven services on persistent objects, as the first screen makes them: the menu state
// machine with its panels and texts, the audio service with 14 effect sources and four one-second
// music tracks, the progression service carrying the player's entity, and an empty pool. A
// "Gameplay" scene is registered (empty unless a test gives it a builder).
class GameTest : public EngineTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    GameManager& game() { return *GameManager::instance(); }
    UIManager& ui() { return *UIManager::instance(); }
    AudioManager& audio() { return *AudioManager::instance(); }
    ObjectPool& pool() { return *ObjectPool::instance(); }
    PlayerData& playerData() { return *PlayerData::instance(); }
    FileManager& files() { return *FileManager::instance(); }
    SettingsManager& settingsManager() { return *SettingsManager::instance(); }
    Entity& playerEntity() { return *playerData().PlayerEntity; }

    // Registers a template with the library and the pool with `count` copies.
    const Template& AddPooled(Template t, int count);
    // Loads "Gameplay" (the pool builds itself) and runs the frame that performs the load.
    void LoadGameplay();
    // Sound played by effect id `id` so far.
    int PlaysOf(int id) { return audio().HardcodedSFX[id]->playCount(); }
    // The mixer's level of `parameter` in decibels; 1234 when the mixer does not expose it.
    static float MixerLevel(const char* parameter);

    std::unique_ptr<AudioClip> clip_;
    std::function<void()> gameplayBuilder_;
};

}  // namespace orvo::test
