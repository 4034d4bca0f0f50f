/*
 * Turns the dungeon's authored tree into plain structs and copies the generator part onto a
 * DungeonManager. Read hands the child nodes to one reader per section, and the readers start from
 * the struct's own defaults and pass them as fallbacks. Range limits sit in the lookups
 * themselves, while rules that tie two values together are checked afterwards through Fail.
 * Nothing is kept between calls: the caller holds the result and passes its generator part to
 * Apply, which does not touch navigation or look.
 */
#include "authoring/content/DungeonContent.h"

#include <string>

#include "Scripts/Map/DungeonManager.h"

namespace orvo {

namespace {

DungeonSettings ReadGenerator(const ContentNode& g) {
    g.ExpectOnly({"GenerationMethod", "StartingOrigin", "RoomLength", "RoomWidth", "HallwayMin",
                  "HallwayMax", "RoomCount", "QuadRooms", "DoubRooms"});
    DungeonSettings s;
    // Choice gives a position in this list and the cast makes it the enum value, so the list must
    // keep the order of GenerationMethods. Position 0, OPEN, is the fallback.
    s.GenerationMethod =
        static_cast<GenerationMethods>(g.Choice("GenerationMethod", {"OPEN", "HALLWAYS"}, 0));
    s.StartingOrigin = g.Vector2Value("StartingOrigin", s.StartingOrigin);
    s.RoomLength = g.Float("RoomLength", s.RoomLength, 1.0f, 1000.0f);
    s.RoomWidth = g.Float("RoomWidth", s.RoomWidth, 1.0f, 1000.0f);
    s.HallwayMin = g.Int("HallwayMin", s.HallwayMin, 1, 1000);
    s.HallwayMax = g.Int("HallwayMax", s.HallwayMax, 1, 1000);
    // The hallway loop only ends if every hallway adds at least its first cell.
    if (s.GenerationMethod == GenerationMethods::HALLWAYS && s.HallwayMin >= s.HallwayMax) {
        // With 6 and 8 a hallway is 6 or 7 cells long; 8 and 8 would leave no length to pick.
        // Under OPEN the pair is not compared.
        g.Fail("HallwayMin", std::to_string(s.HallwayMin) + " must be less than HallwayMax (" +
                                 std::to_string(s.HallwayMax) +
                                 "), the upper bound of a hallway's length, which is excluded");
    }
    s.RoomCount = g.Int("RoomCount", s.RoomCount, 1, 400);
    s.QuadRooms = g.Int("QuadRooms", s.QuadRooms, 0);
    s.DoubRooms = g.Int("DoubRooms", s.DoubRooms, 0);
    return s;
}

DungeonLook ReadLook(const ContentNode& l) {
    l.ExpectOnly({"camera", "light", "ambient", "fog"});
    DungeonLook look;
    ContentNode cam = l.Object("camera");
    cam.ExpectOnly({"offset", "rotation", "fieldOfView", "background"});
    look.cameraOffset = cam.Vector3Value("offset", look.cameraOffset);
    look.cameraRotation = cam.Vector3Value("rotation", look.cameraRotation);
    look.fieldOfView = cam.Float("fieldOfView", look.fieldOfView, 10.0f, 120.0f);
    look.background = cam.ColorValue("background", look.background);
    ContentNode light = l.Object("light");
    light.ExpectOnly({"rotation", "intensity", "color"});
    look.lightRotation = light.Vector3Value("rotation", look.lightRotation);
    look.lightIntensity = light.Float("intensity", look.lightIntensity, 0.0f, 4.0f);
    look.lightColor = light.ColorValue("color", look.lightColor);
    look.ambient = l.ColorValue("ambient", look.ambient);
    ContentNode fog = l.Object("fog", true);
    fog.ExpectOnly({"enabled", "color", "start", "end"});
    look.fog = fog.Bool("enabled", look.fog);
    look.fogColor = fog.ColorValue("color", look.fogColor);
    // The check below sees the merged values: a start of 50 with no authored end is compared with
    // the default end of 48 and reported. With fog disabled the two distances may stand in either
    // order.
    look.fogStart = fog.Float("start", look.fogStart, 0.0f);
    look.fogEnd = fog.Float("end", look.fogEnd, 0.0f);
    if (look.fog && look.fogEnd <= look.fogStart) {
        fog.Fail("end", "must be beyond start (" + std::to_string(look.fogStart) + ")");
    }
    return look;
}

}  // namespace

NavMeshBuildSettings DungeonContent::ReadNavigation(const ContentNode& n) {
    n.ExpectOnly({"agentRadius", "agentHeight", "agentMaxClimb", "agentMaxSlope", "cellSize",
                  "cellHeight", "minRegionArea"});
    NavMeshBuildSettings s;
    s.agentRadius = n.Float("agentRadius", s.agentRadius, 0.05f, 5.0f);
    s.agentHeight = n.Float("agentHeight", s.agentHeight, 0.1f, 10.0f);
    s.agentMaxClimb = n.Float("agentMaxClimb", s.agentMaxClimb, 0.0f, 5.0f);
    s.agentMaxSlope = n.Float("agentMaxSlope", s.agentMaxSlope, 0.0f, 89.0f);
    s.cellSize = n.Float("cellSize", s.cellSize, 0.05f, 2.0f);
    s.cellHeight = n.Float("cellHeight", s.cellHeight, 0.02f, 1.0f);
    s.minRegionArea = n.Float("minRegionArea", s.minRegionArea, 0.0f);
    return s;
}

DungeonContentData DungeonContent::Read(const ContentNode& d) {
    d.ExpectOnly({"generator", "navigation", "look"});
    DungeonContentData data;
    data.generator = ReadGenerator(d.Object("generator"));
    data.navigation = ReadNavigation(d.Object("navigation", true));
    data.look = ReadLook(d.Object("look"));
    return data;
}

// Copies field by field, so a new generator setting needs a line here as well as in ReadGenerator.
// The values are taken as they are; the ranges were checked when they were read.
void DungeonContent::Apply(const DungeonSettings& s, DungeonManager& dm) {
    dm.GenerationMethod = s.GenerationMethod;
    dm.StartingOrigin = s.StartingOrigin;
    dm.RoomLength = s.RoomLength;
    dm.RoomWidth = s.RoomWidth;
    dm.HallwayMin = s.HallwayMin;
    dm.HallwayMax = s.HallwayMax;
    dm.RoomCount = s.RoomCount;
    dm.QuadRooms = s.QuadRooms;
    dm.DoubRooms = s.DoubRooms;
}

}  // namespace orvo
