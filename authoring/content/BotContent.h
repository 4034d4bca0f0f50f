#pragma once

#include <string>

#include "Scripts/Bot/BotSettings.h"

namespace orvo {

// Reads how the bot plays from content/bot.json. Numbers out of range or of the wrong type throw
// ContentError naming the file and the field; upgrade names the catalogue does not know are
// logged and otherwise ignored (the catalogue changes more often than the bot's taste). Needs
// the game content loaded first.
class BotContent {
  public:
    static constexpr const char* kFile = "bot.json";
    static BotSettings Load(const std::string& contentFolder);
};

}  // namespace orvo
