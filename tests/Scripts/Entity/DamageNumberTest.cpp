/*
 * Checks a floating number that shows an amount or a text and climbs as frames pass. MakeNumber
 * puts the Text and the DamageNumber that writes to it on one object.
 */
#include <gtest/gtest.h>

#include "Scripts/Entity/DamageNumber.h"
#include "platform/core/Time.h"
#include "support/EngineFixture.h"

namespace orvo::test {
namespace {

class DamageNumberTest : public EngineTest {
  protected:
    DamageNumber& MakeNumber() {
        GameObject& o = CreateGameObject("DamageNumber");
        return o.AddComponent<DamageNumber>(&o.AddComponent<Text>());
    }
};

TEST_F(DamageNumberTest, ShowsMissForZeroAndPlainDigitsOtherwise) {
    DamageNumber& number = MakeNumber();
    struct Case {
        int num;
        const char* text;
    };
    // Zero is the special case; a negative amount keeps its sign, and the largest 32-bit int must
    // print in full.
    for (Case c : {Case{0, "MISS"}, Case{7, "7"}, Case{-3, "-3"}, Case{2147483647, "2147483647"}}) {
        number.SetNumber(c.num);
        EXPECT_EQ(number.Numb->text, c.text);
    }
    number.SetText("SHIELD BROKEN!");
    EXPECT_EQ(number.Numb->text, "SHIELD BROKEN!");
}

TEST_F(DamageNumberTest, RisesOneUnitPerSecondOfFrameTime) {
    DamageNumber& number = MakeNumber();
    number.transform().SetPosition({2, 1, 3});
    // Ten frames of 0.05 s are half a second, so y goes from 1 to 1.5.
    RunFrames(10, 0.05);
    Vector3 at = number.transform().position();
    EXPECT_NEAR(at.y, 1.5f, 1e-4f);
    EXPECT_FLOAT_EQ(at.x, 2.0f);
    EXPECT_FLOAT_EQ(at.z, 3.0f);
    Time::SetTimeScale(0.0f);
    RunFrames(10, 0.05);
    EXPECT_NEAR(number.transform().position().y, 1.5f, 1e-4f) << "still while time stands";
}

}  // namespace
}  // namespace orvo::test
