#pragma once

#include <string>
#include <vector>

namespace orvo {

// How the bot plays: which upgrades it wants and how it weighs enemies, pickups and walls when it
// picks where to go. Read from content/bot.json.
struct BotSettings {
    // Upgrade names, most wanted first; an offer missing from the list ranks after every listed
    // one, and among equals the leftmost button wins.
    std::vector<std::string> upgradePreference;
    // Wanted before everything else while the player's health is below `hurtBelow` of its maximum.
    std::vector<std::string> whenHurt;
    float hurtBelow = 0.5f;

    // Enemies closer than this make a place dangerous, the nearer the more.
    float dangerRadius = 9.0f;
    // How far ahead each candidate heading is looked at (units).
    float lookAhead = 2.5f;
    // Experience and hearts within this range pull the bot toward them.
    float pickupRadius = 14.0f;
    float pickupPull = 0.3f;
    // Preference for the heading already taken, against dithering between two.
    float keepHeading = 0.25f;
    // Pull toward a boss that stands out of reach of the attack.
    float bossPull = 0.8f;
    // Enemies beyond this are not aimed at.
    float aimRange = 16.0f;
    // Decisions are made every this many frames, as a person's reactions would be.
    int thinkEveryFrames = 3;
    // Frames between two menu inputs, so that screens settle as they do for a person.
    int menuStepFrames = 4;
    // Once a loop, at this many seconds of its clock, the bot pauses and resumes (0: never).
    float pauseAtSeconds = 45.0f;
    int pauseFrames = 30;
};

}  // namespace orvo
