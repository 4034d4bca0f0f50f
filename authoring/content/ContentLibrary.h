#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Scripts/Entity/EntityStats.h"
#include "Scripts/Misc/EnemySpawnData.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Template.h"
#include "platform/ui/Sprite.h"

namespace orvo {

class EntityAttack;
class Upgrade;

// Owns every authored object built from content/ for the whole process: attacks, upgrades,
// sprites, sound clips and the templates of the pool and the characters. Game code holds
// plain pointers into it; nothing here is freed before the process ends (tests may Clear it
// between cases).
class ContentLibrary {
  public:
    struct PoolEntry {
        const Template* templ;
        int count;
    };
    struct Character {
        std::string name;
        const Template* templ;
        // Locked until a lifetime record unlocks it.
        bool gated;
    };
    struct Sound {
        // The sound id is the index in the effect list.
        const AudioClip* clip;
        float volume;
    };

    static ContentLibrary& Get();

    void Clear();

    // Authored objects by name (nullptr when unknown).
    const EntityAttack* FindAttack(std::string_view name) const;
    const Upgrade* FindUpgrade(std::string_view name) const;
    const Sprite* FindSprite(std::string_view name) const;
    // The pool entry of the template named `name` (nullptr when the pool has none).
    const PoolEntry* FindPooled(std::string_view name) const;
    // One of the named clips (played by reference, as a vase's break sound), by name.
    const AudioClip* FindClip(std::string_view name) const;

    const EntityAttack& AddAttack(std::string name, std::unique_ptr<EntityAttack> attack);
    // `offered`: whether level-ups may draw it (every upgrade is in the catalogue).
    const Upgrade& AddUpgrade(std::string name, std::unique_ptr<Upgrade> upgrade,
                              bool offered = true);
    const Sprite& AddSprite(Sprite sprite);
    const AudioClip& AddClip(AudioClip clip);
    // Registers a template with the template library and the pool with `count` instances.
    const Template& AddPooledTemplate(Template t, int count);
    const Template& AddCharacter(std::string name, Template t, bool gated);

    const std::vector<PoolEntry>& pool() const { return pool_; }
    const std::vector<Character>& characters() const { return characters_; }
    const std::vector<const Upgrade*>& upgrades() const { return upgradeList_; }
    const std::vector<const Upgrade*>& offered() const { return offeredList_; }

    EntityStats defaultStats;
    // The spawn director's authored values (enemies.json).
    struct SpawnTable {
        std::vector<EnemySpawnData> EnemyTypes;
        const Template* BossEnemy = nullptr;
        float StartRate = 1.25f;
    };
    SpawnTable spawnTable;
    std::vector<Sound> effects;
    std::vector<Sound> musicTracks;
    // Clips played by reference rather than by sound id.
    std::vector<const AudioClip*> clips;

  private:
    template <class T>
    struct Named {
        std::string name;
        std::unique_ptr<T> object;
    };
    std::deque<Named<EntityAttack>> attacks_;
    std::deque<Named<Upgrade>> upgrades_;
    std::vector<const Upgrade*> upgradeList_;
    std::vector<const Upgrade*> offeredList_;
    std::deque<Sprite> sprites_;
    std::deque<AudioClip> clips_;
    std::vector<PoolEntry> pool_;
    std::vector<Character> characters_;
};

}  // namespace orvo
