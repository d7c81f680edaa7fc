/*
 * Taps the switches and buttons of the main menu and checks what follows in the audio, the opened
 * pages, the game network and the credits. The fixture is itself a front end, so its tests call
 * tap(), wait() and open() directly, each on a new one; the test without a game network builds its
 * own from other options. alphaAt() and roll() search the shown objects on each call and keep no
 * handle between calls.
 */
#include "support/front_end.hpp"

#include "engine/button.hpp"

namespace test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

struct MainMenu : testing::Test, FrontEnd {
    float alphaAt(Vec2 centre) {
        // The wait lets a button settle after its release before its alpha is read. The centre
        // must be the exact position of a button that is shown.
        wait(200ms);
        const auto buttons = all<engine::Button>();
        return (*std::ranges::find(buttons, centre, [](const auto& button) { return button->position(); }))
            ->alpha;
    }
    /// The one group that holds lettering.
    Handle<engine::Group> roll() const {
        for (const auto& group : all<engine::Group>())
            if (!group->children().empty() && group->children().front().as<engine::BitmapText>())
                return group;
        throw std::logic_error("No credits are shown");
    }
};

TEST_F(MainMenu, SwitchesLookAsTheirStateIsAfterEveryReleaseAndEveryVisit) {
    for (const bool isOn : {true, false, true, false}) {
        tap(kMusicSwitch);
        tap(kSoundSwitch);
        EXPECT_EQ(isMusicPlaying(), isOn);
        EXPECT_EQ(engine.audio.masterVolume(), isOn ? 0.5F : 0);
        EXPECT_EQ(alphaAt(kMusicSwitch), isOn ? 1 : 0.5F);
        EXPECT_EQ(alphaAt(kSoundSwitch), isOn ? 1 : 0.5F);
    }
    // Four taps leave both switches off, and the menu must show them so when it is built again.
    ASSERT_TRUE(open("index"));
    EXPECT_EQ(alphaAt(kMusicSwitch), 0.5F);
    EXPECT_EQ(alphaAt(kSoundSwitch), 0.5F);
}

TEST_F(MainMenu, TheTunePlaysOnUnbrokenThroughTheLevelSelectAndBack) {
    tap(kMusicSwitch);
    const auto tune = lastPlayOf("playback_music.mp3");
    ASSERT_TRUE(tune);
    EXPECT_EQ(tune->fadeIn, 3000ms);
    EXPECT_TRUE(tune->loops);
    EXPECT_EQ(tune->channel, engine::kMusicChannel);
    enterLevelSelect(1);
    // The level select starts the music three seconds after it is entered. Waiting past that
    // moment gives a second start the chance to happen, which the count of 1 below then rules out.
    wait(4s);
    tapAndSettle(kBackButton);
    EXPECT_EQ(scene(), "index");
    EXPECT_TRUE(isMusicPlaying());
    EXPECT_EQ(played("playback_music.mp3"), 1);
}

TEST_F(MainMenu, TheSocialAndLeaderboardButtonsReachTheirServices) {
    tap(kSocialButton);
    EXPECT_THAT(opened, ElementsAre(app.settings.socialPage));
    EXPECT_THAT(events(), ElementsAre("FaceBook Page Clicked"));

    tap(kLeaderboardButton);
    EXPECT_TRUE(engine.gameNetwork->isShowingLeaderboards());
    EXPECT_EQ(played("click.mp3"), 2);
}

TEST(MainMenuWithoutGameNetwork, TheLeaderboardButtonOnlyClicks) {
    zumbar::GameOptions options = playtest::defaultOptions();
    options.engine.hasGameNetwork = false;
    FrontEnd game(std::move(options));
    // A message is up at the start and has to be dismissed, so that the empty texts at the end
    // show that the button brought no other.
    game.tapText("OK");
    game.tap(kLeaderboardButton);
    EXPECT_EQ(game.played("click.mp3"), 1);
    EXPECT_THAT(game.texts(), IsEmpty());
}

TEST_F(MainMenu, TheCreditsTakeThePlaceOfTheButtonsAndAlwaysStartFromBelow) {
    for (int showing = 0; showing < 2; ++showing) {
        wait(3s);
        EXPECT_THAT(texts(), IsEmpty());
        EXPECT_EQ(all<engine::Button>().size(), 7);

        tap(kCreditsButton);
        wait(2s);
        // The screen is 320 high, so the top of the roll stands 60 above its lower edge. The same
        // place in the second round shows that the roll began anew and did not go on from where it
        // was left.
        EXPECT_EQ(roll()->bounds().y, 320 - 60);
        EXPECT_EQ(texts().size(), 24);
        EXPECT_THAT(texts(), Contains("Team vantorix"));
        EXPECT_EQ(all<engine::Button>().size(), 1);
        tap(kBackButton);
    }
}

TEST_F(MainMenu, TheCreditsSceneRollsRoundAndLeadsBackToTheMenu) {
    ASSERT_TRUE(open("credit"));
    EXPECT_EQ(texts().size(), 25);
    // The roll starts over once its end has passed the upper edge. Its top is then back near 320,
    // the lower edge, with 3 to spare for what it moves in the 100 ms.
    ASSERT_TRUE(waitUntil([this] { return roll()->bounds().bottom() < 1; }, 60s));
    wait(100ms);
    EXPECT_NEAR(roll()->bounds().y, 320, 3);

    tapAndSettle(kBackButton);
    EXPECT_EQ(scene(), "index");
}

} // namespace
} // namespace test
