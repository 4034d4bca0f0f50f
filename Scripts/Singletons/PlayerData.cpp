#include "Scripts/Singletons/PlayerData.h"

namespace orvo {

void PlayerData::ResetPlayer() {}

}  // namespace orvo
