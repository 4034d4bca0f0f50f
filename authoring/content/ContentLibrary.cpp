/*
 * Stores the authored objects and finds them again by name with linear scans. The Add methods move
 * an object in and return a reference to the stored one. Attacks, upgrades, sprites and clips sit
 * in deques, where appending leaves earlier elements in place, so pointers already given out stay
 * valid. Pool and character entries only point to templates that TemplateLibrary::Register
 * returned.
 */
#include "authoring/content/ContentLibrary.h"

#include "authoring/content/ContentErrors.h"

#include "Scripts/Entity/EntityAttack/EntityAttack.h"
#include "Scripts/Upgrades/Upgrade.h"
#include "platform/core/TemplateLibrary.h"

namespace orvo {

ContentLibrary& ContentLibrary::Get() {
    static ContentLibrary library;
    return library;
}

// Pointers and references to the attacks, upgrades, sprites and clips owned here dangle after this
// call. The two upgrade lists point into upgrades_, so they must be emptied with it.
void ContentLibrary::Clear() {
    attacks_.clear();
    upgrades_.clear();
    upgradeList_.clear();
    offeredList_.clear();
    sprites_.clear();
    clips_.clear();
    pool_.clear();
    characters_.clear();
    effects.clear();
    musicTracks.clear();
    clips.clear();
    defaultStats = EntityStats{};
    spawnTable = SpawnTable{};
}

// Names are not checked for duplicates when added; the first one added wins.
const EntityAttack* ContentLibrary::FindAttack(std::string_view name) const {
    for (const auto& a : attacks_) {
        if (a.name == name) return a.object.get();
    }
    return nullptr;
}

const Upgrade* ContentLibrary::FindUpgrade(std::string_view name) const {
    for (const auto& u : upgrades_) {
        if (u.name == name) return u.object.get();
    }
    return nullptr;
}

const Sprite* ContentLibrary::FindSprite(std::string_view name) const {
    for (const Sprite& s : sprites_) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

// The result points into a vector, so a later AddPooledTemplate may invalidate it.
const ContentLibrary::PoolEntry* ContentLibrary::FindPooled(std::string_view name) const {
    for (const PoolEntry& e : pool_) {
        if (e.templ->name == name) return &e;
    }
    return nullptr;
}

// Searches the public `clips` list, not the storage AddClip fills: a clip is found by name only
// once its pointer has been put in that list.
const AudioClip* ContentLibrary::FindClip(std::string_view name) const {
    for (const AudioClip* c : clips) {
        if (c->name == name) return c;
    }
    return nullptr;
}

const EntityAttack& ContentLibrary::AddAttack(std::string name,
                                              std::unique_ptr<EntityAttack> attack) {
    attacks_.push_back({std::move(name), std::move(attack)});
    return *attacks_.back().object;
}

const Upgrade& ContentLibrary::AddUpgrade(std::string name, std::unique_ptr<Upgrade> upgrade,
                                          bool offered) {
    upgrades_.push_back({std::move(name), std::move(upgrade)});
    // Both lists keep the order of adding and share the pointer to the one owned object.
    upgradeList_.push_back(upgrades_.back().object.get());
    if (offered) offeredList_.push_back(upgrades_.back().object.get());
    return *upgrades_.back().object;
}

const Sprite& ContentLibrary::AddSprite(Sprite sprite) {
    sprites_.push_back(std::move(sprite));
    return sprites_.back();
}

const AudioClip& ContentLibrary::AddClip(AudioClip clip) {
    clips_.push_back(std::move(clip));
    return clips_.back();
}

const Template& ContentLibrary::AddPooledTemplate(Template t, int count) {
    // Pool keys are names: a second object of the same name would silently take the first one's
    // place in every pull.
    for (const PoolEntry& e : pool_) {
        if (e.templ->name == t.name) {
            throw ContentError("content: two pooled objects are named \"" + t.name +
                               "\"; every pooled object needs a name of its own");
        }
    }
    // Registered only after the name check, so a refused duplicate never reaches the template
    // library.
    const Template& stored = TemplateLibrary::Register(std::move(t));
    pool_.push_back({&stored, count});
    return stored;
}

const Template& ContentLibrary::AddCharacter(std::string name, Template t, bool gated) {
    const Template& stored = TemplateLibrary::Register(std::move(t));
    characters_.push_back({std::move(name), &stored, gated});
    return stored;
}

}  // namespace orvo
