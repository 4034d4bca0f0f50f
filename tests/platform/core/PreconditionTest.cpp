/*
 * Runs a table of deliberate contract breaches as death tests and checks that each one kills the
 * process with a message naming the broken rule. A row pairs a description and a closure with the
 * expected text, so covering another precondition takes one more row.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Scripts/Singletons/ObjectPool.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/navigation/AgentCrowd.h"
#include "platform/ui/UIEvent.h"
#include "support/EngineFixture.h"

namespace orvo::test {
namespace {

class OneOperation : public Component {
  public:
    // Ping is the only operation exposed here, so OperationAt(1) is just past the end, and
    // NeverExposed is a valid method pointer with no operation behind it.
    OneOperation() { Expose("Ping", &OneOperation::Ping); }
    void Ping() {}
    void NeverExposed() {}
};

using PreconditionTest = EngineTest;

// Debug builds stop at a broken engine precondition, naming it, instead of reading freed or
// foreign memory. Release builds compile the checks away (and keep their fallbacks).
TEST_F(PreconditionTest, DebugBuildsStopAtABrokenPreconditionNamingIt) {
#ifdef NDEBUG
    GTEST_SKIP() << "the precondition checks are compiled into Debug builds only";
#else
    // This style starts the test binary afresh for each death check instead of only forking, so
    // threads running in the parent cannot leave the child with a held lock.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char* what;
        // A closure delays the breach until EXPECT_DEATH runs it; building the table must not
        // trigger it.
        std::function<void()> breach;
        const char* message;
    };
    const Case cases[] = {
        {"a reference that was never set", [] { (void)Ref<GameObject>()->name; },
         "dereferencing a reference whose object is not set or destroyed"},
        {"an operation index out of range",
         [] { (void)CreateGameObject("O").AddComponent<OneOperation>().OperationAt(1); },
         "an operation index this component never handed out"},
        {"a typed call of a method never exposed",
         [] {
             CreateGameObject("O").AddComponent<OneOperation>().Invoke(&OneOperation::NeverExposed,
                                                                       1.0f);
         },
         "a typed call of a method that was never exposed"},
        {"a binding to an operation the target lacks",
         [] {
             UIEvent event;
             event.AddBinding(CreateGameObject("O").AddComponent<OneOperation>(), "Pong");
         },
         "binding to an operation the target does not have"},
        {"an agent the crowd does not hold", [] { (void)AgentCrowd().Position(0); },
         "the position of an agent the crowd does not hold"},
        {"taking from an empty waiting list of the pool",
         [] { ObjectPool::WaitingList().PopFront(); }, "taking from an empty waiting list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The child process dies, not this one, so the loop goes on. The message is a regular
        // expression searched for in the child's stderr.
        EXPECT_DEATH(c.breach(), c.message);
    }
#endif
}

}  // namespace
}  // namespace orvo::test
