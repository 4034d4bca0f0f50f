/*
 * Reads the bot's settings from its JSON file. Load goes through the file twice: as a ContentNode
 * for the numbers with their ranges, and as a plain JSON document for the lists of upgrade names,
 * which UpgradeNames checks item by item. Both add their problems to one ContentErrors, so a
 * single exception can report them together.
 */
#include "authoring/content/BotContent.h"

#include <fstream>

#include "authoring/content/ContentLibrary.h"
#include "authoring/content/ContentNode.h"
#include "platform/core/Debug.h"

namespace orvo {

namespace {

// A list of upgrade names. Wrong types are content errors; names the catalogue lacks are only
// logged.
std::vector<std::string> UpgradeNames(const nlohmann::json& doc, const char* key,
                                      const std::string& label, ContentErrors& errors) {
    std::vector<std::string> names;
    auto it = doc.find(key);
    // A missing list is no error and gives an empty one.
    if (it == doc.end()) return names;
    if (!it->is_array()) {
        errors.Add(label + ": " + key + ": expected an array of upgrade names");
        return names;
    }
    for (size_t i = 0; i < it->size(); ++i) {
        const nlohmann::json& v = (*it)[i];
        std::string field = std::string(key) + "[" + std::to_string(i) + "]";
        if (!v.is_string()) {
            errors.Add(label + ": " + field + ": expected an upgrade name (a text)");
            // Goes on after a bad item, so each one is reported under its own index, such as
            // "whenHurt[2]".
            continue;
        }
        std::string name = v.get<std::string>();
        if (!ContentLibrary::Get().FindUpgrade(name)) {
            Debug::LogWarning(label + ": " + field + ": no upgrade is called '" + name +
                              "'; the bot ignores it");
        }
        // A name that was only warned about is added too, so users of the list must expect names
        // without an upgrade.
        names.push_back(std::move(name));
    }
    return names;
}

}  // namespace

BotSettings BotContent::Load(const std::string& contentFolder) {
    ContentErrors errors;
    std::string label = std::string("content/") + kFile;
    ContentNode root = ContentNode::LoadFile(contentFolder + "/" + kFile, label, errors);
    // Stops here when the file could not be loaded, before it is opened a second time.
    errors.ThrowIfAny();
    nlohmann::json doc;
    std::ifstream in(contentFolder + "/" + kFile);
    // With exceptions turned off, a failed parse gives a discarded value, which is not an object,
    // so the name lists below are skipped.
    doc = nlohmann::json::parse(in, nullptr, false);
    root.ExpectOnly({"upgradePreference", "whenHurt", "hurtBelow", "dangerRadius", "lookAhead",
                     "pickupRadius", "pickupPull", "keepHeading", "bossPull", "aimRange",
                     "thinkEveryFrames", "menuStepFrames", "pauseAtSeconds", "pauseFrames"});
    BotSettings s;
    if (doc.is_object()) {
        s.upgradePreference = UpgradeNames(doc, "upgradePreference", label, errors);
        s.whenHurt = UpgradeNames(doc, "whenHurt", label, errors);
    }
    s.hurtBelow = root.Float("hurtBelow", s.hurtBelow, 0.0f, 1.0f);
    s.dangerRadius = root.Float("dangerRadius", s.dangerRadius, 0.5f, 100.0f);
    s.lookAhead = root.Float("lookAhead", s.lookAhead, 0.25f, 20.0f);
    s.pickupRadius = root.Float("pickupRadius", s.pickupRadius, 0.0f, 100.0f);
    s.pickupPull = root.Float("pickupPull", s.pickupPull, 0.0f, 100.0f);
    s.keepHeading = root.Float("keepHeading", s.keepHeading, 0.0f, 100.0f);
    s.bossPull = root.Float("bossPull", s.bossPull, 0.0f, 100.0f);
    s.aimRange = root.Float("aimRange", s.aimRange, 0.0f, 200.0f);
    s.thinkEveryFrames = root.Int("thinkEveryFrames", s.thinkEveryFrames, 1, 60);
    s.menuStepFrames = root.Int("menuStepFrames", s.menuStepFrames, 1, 120);
    s.pauseAtSeconds = root.Float("pauseAtSeconds", s.pauseAtSeconds, 0.0f, 1200.0f);
    s.pauseFrames = root.Int("pauseFrames", s.pauseFrames, 1, 3600);
    // Throws before the settings are returned, so the caller never gets a set with a reported
    // error in it.
    errors.ThrowIfAny();
    return s;
}

}  // namespace orvo
