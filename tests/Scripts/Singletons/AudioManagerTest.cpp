/*
 * Checks which music track plays for each screen and character, and how sound requests are logged,
 * counted, muted and restarted. Requests go through PlaySound, which logs a line and starts a
 * source, while PlayHardcodedDirect starts one without regard to the mute flag. The results are
 * read from the sources themselves and from the fixture's play counts.
 */
#include <gtest/gtest.h>

#include "platform/core/Debug.h"
#include "support/GameFixture.h"

namespace orvo::test {
namespace {

using AudioManagerTest = GameTest;

TEST_F(AudioManagerTest, MenuMusicStartsOnTheFirstFrame) {
    EXPECT_TRUE(audio().MusicTracks[0]->isPlaying());
    for (int i = 1; i < 4; ++i) EXPECT_FALSE(audio().MusicTracks[i]->isPlaying());
}

TEST_F(AudioManagerTest, GameplayMusicFollowsTheCharacterIndex) {
    struct Case {
        int character;
        int track;
    };
    // Even character indexes select track 1 and odd ones track 2, so character 2 shares the track
    // of character 0.
    for (Case c : {Case{0, 1}, Case{1, 2}, Case{2, 1}, Case{3, 2}}) {
        playerData().CurrentCharacter = c.character;
        audio().PlayGameplayMusic();
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(audio().MusicTracks[i]->isPlaying(), i == c.track)
                << "character " << c.character;
        }
    }
    audio().PlayResultsMusic();
    EXPECT_TRUE(audio().MusicTracks[3]->isPlaying());
    EXPECT_FALSE(audio().MusicTracks[1]->isPlaying());
}

TEST_F(AudioManagerTest, SoundRequestsLogAndPlayOnlyValidIds) {
    struct Case {
        int id;
        bool plays;
    };
    for (Case c : {Case{2, true}, Case{13, true}, Case{14, false}, Case{-1, false}}) {
        Debug::Clear();
        // The count is read for ids 0 to 13 alone; ids 14 and -1 have no source to ask.
        int before = c.id >= 0 && c.id < 14 ? PlaysOf(c.id) : 0;
        audio().PlaySound(c.id);
        EXPECT_EQ(Debug::Count("Playing a Sound"), 1u) << c.id;
        if (c.plays) {
            EXPECT_EQ(PlaysOf(c.id), before + 1);
        }
    }
    // Ids 2 and 13 play once each, hence 2; the sum would also reveal a bad id that started some
    // other source.
    int total = 0;
    for (int i = 0; i < 14; ++i) total += PlaysOf(i);
    EXPECT_EQ(total, 2) << "out-of-range ids play nothing";
}

TEST_F(AudioManagerTest, MutedServiceDropsRequestsButNotDirectStarts) {
    audio().DisableSoundPlaying = true;
    Debug::Clear();
    audio().PlaySound(2);
    audio().PlaySound(clip_.get());
    EXPECT_EQ(Debug::Count("Playing a Sound"), 0u);
    EXPECT_EQ(PlaysOf(2), 0);
    EXPECT_FALSE(audio().FlexibleSFX->isPlaying());
    audio().PlayHardcodedDirect(6);
    EXPECT_EQ(PlaysOf(6), 1);
}

TEST_F(AudioManagerTest, SameIdTwiceRestartsOneSource) {
    audio().PlaySound(4);
    // Ten frames move the source away from its start, so a time of 0 afterwards shows a restart.
    RunFrames(10);
    audio().PlaySound(4);
    EXPECT_EQ(PlaysOf(4), 2);
    EXPECT_NEAR(audio().HardcodedSFX[4]->time(), 0.0f, 1e-6f);
}

}  // namespace
}  // namespace orvo::test
