#pragma once

#include <string_view>
#include <vector>

#include "Scripts/Singletons/Singleton.h"
#include "platform/core/Assert.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Template.h"

namespace orvo {

// Inactive copies of every poolable template, made in advance each time "Gameplay" loads and
// handed out by template name, first in first out. The pool never grows during play.
class ObjectPool : public Singleton<ObjectPool> {
  public:
    // The poolable templates; index i also indexes pooledObjects and amountToBuffer.
    std::vector<const Template*> objects;
    // Per template: the waiting instances, oldest first.
    class WaitingList;
    std::vector<WaitingList> pooledObjects;
    std::vector<int> amountToBuffer;
    int defaultBufferAmount = 3;

    ObjectPool();
    ~ObjectPool() override;

    void OnEnable() override;

    // Builds the container and every list from scratch.
    void CreatePool();
    // The oldest waiting instance of the named template, active and without a parent; none when
    // the name is unknown or every instance is out.
    GameObject* PullObject(std::string_view objectType);
    // Takes an instance back, inactive, under the container. An object that matches no template
    // is destroyed; one that is already waiting is left alone.
    void PoolObject(GameObject& obj);
    void OnSceneLoaded(const Scene& scene, LoadSceneMode mode);

    // How many instances of the named template are waiting (tests and debug views).
    int WaitingCount(std::string_view objectType) const;

  protected:
    Ref<GameObject> containerObject;

  private:
    int IndexOf(std::string_view name) const;
    int subscription_ = 0;
};

// A first-in first-out ring of instances sized when the pool is built, so that handing out and
// taking back never allocate.
class ObjectPool::WaitingList {
  public:
    void Reserve(size_t capacity) { ring_.resize(capacity > 0 ? capacity : 1); }
    bool empty() const { return count_ == 0; }
    size_t size() const { return count_; }
    const Ref<GameObject>& front() const {
        ORVO_ASSERT(count_ > 0, "the front of an empty waiting list");
        return ring_[head_];
    }
    void PopFront() {
        ORVO_ASSERT(count_ > 0, "taking from an empty waiting list");
        ring_[head_].reset();
        head_ = (head_ + 1) % ring_.size();
        --count_;
    }
    void PushBack(Ref<GameObject> obj);

  private:
    std::vector<Ref<GameObject>> ring_{1};
    size_t head_ = 0;
    size_t count_ = 0;
};

}  // namespace orvo
