/*
 * Checks how references and the transform tree follow the life of an object: references read as
 * not set after destruction or a scene change, while placement and activity are passed down from
 * parent to child. Destroy and LoadScene are each followed by a frame before their result is
 * checked, because destruction waits for the end of the frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "support/EngineFixture.h"

namespace orvo::test {
namespace {

struct Marker : Component {
    // Tells the tests which of several markers a query returned.
    int id = 0;
    explicit Marker(int i = 0) : id(i) {}
};

using RefTest = EngineTest;

TEST_F(RefTest, ReadsAsNotSetOnceTheTargetIsDestroyed) {
    GameObject& o = CreateGameObject("Target");
    Ref<GameObject> objectRef(o);
    Ref<Marker> componentRef(o.AddComponent<Marker>());
    // Converting to the base type must go on tracking the same component, so this reference has to
    // expire with the other two.
    Ref<Component> baseRef = componentRef;
    Destroy(o);
    EXPECT_TRUE(objectRef) << "still alive until the end of the frame";
    RunFrames(1);
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(componentRef);
    EXPECT_FALSE(baseRef);
    EXPECT_EQ(componentRef.get(), nullptr);
    // A new object reusing the slot must not revive the stale reference.
    CreateGameObject("Newcomer").AddComponent<Marker>();
    EXPECT_FALSE(componentRef);
}

TEST_F(RefTest, ReadsAsNotSetForEveryObjectOfAnUnloadedScene) {
    std::vector<Ref<GameObject>> refs;
    // The closure fills refs while it builds the scene, so the vector, captured by reference, has
    // to outlive the load.
    SceneManager::Register("Old", [&refs] {
        GameObject& root = CreateGameObject("Root");
        refs.emplace_back(root);
        refs.emplace_back(CreateGameObject("Child", &root.transform()));
        refs.emplace_back(CreateGameObject("Loose"));
    });
    SceneManager::Register("New", [] {});
    SceneManager::LoadScene("Old");
    RunFrames(1);
    for (auto& r : refs) EXPECT_TRUE(r);
    SceneManager::LoadScene("New");
    RunFrames(1);
    for (auto& r : refs) EXPECT_FALSE(r);
}

using HierarchyTest = EngineTest;

TEST_F(HierarchyTest, ParentingKeepsWorldOrLocalPlacement) {
    GameObject& parent = CreateGameObject("Parent");
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetRotation(Quaternion::Euler(0, 90, 0));
    parent.transform().SetLocalScale(2.0f);

    GameObject& kept = CreateGameObject("KeepsWorld");
    kept.transform().SetPosition({10, 0, 4});
    // With true the world position stays and the local one is solved for from the parent's
    // position, rotation and scale.
    kept.transform().SetParent(&parent.transform(), true);
    EXPECT_NEAR(kept.transform().position().z, 4.0f, 1e-5f);
    EXPECT_NEAR(kept.transform().localPosition().x, -2.0f,
                1e-5f);  // 4 units ahead in world = -x local / 2

    GameObject& local = CreateGameObject("KeepsLocal");
    local.transform().SetLocalPosition({0, 0, 1});
    // With false the local numbers stay, so the object jumps in the world from (0, 0, 1) to x = 10
    // + 2 = 12.
    local.transform().SetParent(&parent.transform(), false);
    Vector3 p = local.transform().position();
    // The parent's forward is world +x; the child sits 1 local unit (2 world units) ahead.
    EXPECT_NEAR(p.x, 12.0f, 1e-5f);
    EXPECT_NEAR(p.z, 0.0f, 1e-5f);
    // Scales multiply down the tree: the child's own 1 times the parent's 2.
    EXPECT_NEAR(local.transform().lossyScale().y, 2.0f, 1e-6f);
}

TEST_F(HierarchyTest, InstantiateAsChildUsesTheTemplatePlacementLocally) {
    Template t;
    t.name = "Element";
    t.position = {1, 0, 0};
    GameObject& parent = CreateGameObject("Bar");
    parent.transform().SetPosition({5, 5, 5});
    GameObject& free = Instantiate(t);
    GameObject& child = Instantiate(t, &parent.transform());
    // Without a parent the template position is a world position; with one it is an offset, so x
    // becomes 5 + 1 = 6 while y and z stay 5.
    EXPECT_EQ(free.transform().position(), Vector3(1, 0, 0));
    EXPECT_EQ(child.transform().position(), Vector3(6, 5, 5));
    EXPECT_EQ(child.name, "Element");
}

TEST_F(HierarchyTest, ComponentQueriesRespectActivity) {
    GameObject& root = CreateGameObject("Root");
    GameObject& a = CreateGameObject("A", &root.transform());
    GameObject& b = CreateGameObject("B", &root.transform());
    a.AddComponent<Marker>(1);
    b.AddComponent<Marker>(2);
    // A comes before B under the root, so a search that includes inactive objects meets id 1
    // first, and one that skips them goes on to id 2.
    a.SetActive(false);

    EXPECT_EQ(root.GetComponentInChildren<Marker>()->id, 2);
    EXPECT_EQ(root.GetComponentInChildren<Marker>(true)->id, 1);
    std::vector<Marker*> active, all;
    root.GetComponentsInChildren(active);
    root.GetComponentsInChildren(all, true);
    EXPECT_EQ(active.size(), 1u);
    EXPECT_EQ(all.size(), 2u);
    EXPECT_EQ(FindObjectOfType<Marker>()->id, 2);
    b.SetActive(false);
    EXPECT_EQ(FindObjectOfType<Marker>(), nullptr);
    EXPECT_FALSE(b.activeInHierarchy());
    root.SetActive(false);
    // This sets only b's own flag. Being active in the hierarchy also needs the ancestors active,
    // and the root is off.
    b.SetActive(true);
    EXPECT_TRUE(b.activeSelf());
    EXPECT_FALSE(b.activeInHierarchy());
}

TEST_F(HierarchyTest, ReparentingUnderAnInactiveParentDeactivates) {
    struct Flag : Component {
        int enables = 0, disables = 0;
        void OnEnable() override { ++enables; }
        void OnDisable() override { ++disables; }
    };
    GameObject& container = CreateGameObject("Container");
    container.SetActive(false);
    GameObject& item = CreateGameObject("Item");
    Flag& flag = item.AddComponent<Flag>();
    // Item's own flag stays on, but joining an inactive parent turns it off in the hierarchy,
    // which fires OnDisable once.
    item.transform().SetParent(&container.transform());
    EXPECT_FALSE(item.activeInHierarchy());
    EXPECT_EQ(flag.disables, 1);
    item.transform().SetParent(nullptr);
    EXPECT_TRUE(item.activeInHierarchy());
    // The first enable came when the component was added to an active object, the second when the
    // item left its inactive parent; no SetActive call on the item was needed.
    EXPECT_EQ(flag.enables, 2);
}

}  // namespace
}  // namespace orvo::test
