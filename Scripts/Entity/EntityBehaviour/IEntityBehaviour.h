#pragma once

namespace orvo {

class Entity;

// A behaviour that acts for an entity. Kept as an extension point; nothing implements it yet.
class IEntityBehaviour {
  public:
    virtual ~IEntityBehaviour() = default;
    virtual void Execute(Entity& entity) = 0;
};

}  // namespace orvo
