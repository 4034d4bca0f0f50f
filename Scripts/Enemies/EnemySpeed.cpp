/*
 * Scales a base speed by a random draw and by completed loops; base 2, r 0.1 and 2 loops give 2.2
 * * 2 = 4.4.
 */
#include "Scripts/Enemies/EnemySpeed.h"

#include "Scripts/Singletons/GameManager.h"
#include "platform/core/Random.h"

namespace orvo {

float EnemySpeed::Draw(float moveSpeed) {
    float r = Random::Range(-0.2f, 0.2f);
    GameManager* gm = GameManager::instance();
    float loops = static_cast<float>(gm ? gm->Loops : 0);
    return (moveSpeed + r * moveSpeed) * (loops * 0.5f + 1.0f);
}

}  // namespace orvo
