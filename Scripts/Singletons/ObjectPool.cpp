#include "Scripts/Singletons/ObjectPool.h"

#include "Scripts/Singletons/AudioManager.h"

namespace orvo {

void ObjectPool::WaitingList::PushBack(Ref<GameObject> obj) {
    if (count_ == ring_.size()) {
        // More returns than instances built (an outside object carrying a template's name):
        // grow rather than lose one. Never happens with the pool's own instances.
        std::vector<Ref<GameObject>> grown(ring_.size() * 2);
        for (size_t i = 0; i < count_; ++i) grown[i] = ring_[(head_ + i) % ring_.size()];
        ring_ = std::move(grown);
        head_ = 0;
    }
    ring_[(head_ + count_) % ring_.size()] = obj;
    ++count_;
}

ObjectPool::ObjectPool() {
    Expose("CreatePool", &ObjectPool::CreatePool);
}

ObjectPool::~ObjectPool() {
    if (subscription_ != 0) SceneManager::Unsubscribe(subscription_);
}

void ObjectPool::OnEnable() {
    if (subscription_ != 0) return;
    subscription_ = SceneManager::SubscribeSceneLoaded(
        *this, [this](const Scene& scene, LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
}

void ObjectPool::OnSceneLoaded(const Scene& scene, LoadSceneMode /*mode*/) {
    if (scene.name != "Gameplay") return;
    AudioManager* audio = AudioManager::instance();
    if (audio) audio->DisableSoundPlaying = true;
    CreatePool();
    if (audio) audio->DisableSoundPlaying = false;
}

int ObjectPool::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < objects.size(); ++i) {
        if (objects[i] && objects[i]->name == name) return static_cast<int>(i);
    }
    return -1;
}

void ObjectPool::CreatePool() {
    GameObject& container = CreateGameObject("ObjectPool");
    containerObject = Ref<GameObject>(container);
    pooledObjects.assign(objects.size(), WaitingList{});
    for (size_t i = 0; i < objects.size(); ++i) {
        int count = i < amountToBuffer.size() ? amountToBuffer[i] : defaultBufferAmount;
        pooledObjects[i].Reserve(count > 0 ? static_cast<size_t>(count) : 0);
        if (!objects[i]) continue;
        for (int n = 0; n < count; ++n) {
            GameObject& copy = Instantiate(*objects[i]);
            copy.name = objects[i]->name;
            PoolObject(copy);
        }
    }
}

GameObject* ObjectPool::PullObject(std::string_view objectType) {
    int index = IndexOf(objectType);
    if (index < 0 || index >= static_cast<int>(pooledObjects.size())) return nullptr;
    WaitingList& list = pooledObjects[index];
    if (list.empty()) return nullptr;
    GameObject* obj = list.front().get();
    if (!obj || obj->isPendingDestroy()) {
        // The list still names instances of an unloaded gameplay scene.
        list.PopFront();
        return nullptr;
    }
    list.PopFront();
    // Activated where it waited, then detached: its activation handlers see the old placement.
    obj->SetActive(true);
    obj->transform().SetParent(nullptr);
    return obj;
}

void ObjectPool::PoolObject(GameObject& obj) {
    int index = IndexOf(obj.name);
    if (index < 0 || index >= static_cast<int>(pooledObjects.size())) {
        Destroy(obj);
        return;
    }
    GameObject* container = containerObject.get();
    // Giving back an instance that already waits would list it twice and hand it out twice.
    if (container && obj.transform().parent() == &container->transform()) return;
    obj.SetActive(false);
    if (container) obj.transform().SetParent(&container->transform());
    pooledObjects[index].PushBack(Ref<GameObject>(obj));
}

int ObjectPool::WaitingCount(std::string_view objectType) const {
    int index = IndexOf(objectType);
    if (index < 0 || index >= static_cast<int>(pooledObjects.size())) return 0;
    return static_cast<int>(pooledObjects[index].size());
}

}  // namespace orvo
