/*
 * Supplies the default frame: the engine singleton advances by the given seconds.
 */
#include "platform/core/Backend.h"

#include "platform/core/Engine.h"

namespace orvo {

void Backend::RunFrames(double realSeconds) {
    Engine::Get().Frame(realSeconds);
}

}  // namespace orvo
