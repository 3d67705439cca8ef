/*
 * Plays the shop, the video offers, the sharing panel, the links and the problem report through
 * their buttons, and checks what reaches the player's points, the disk and the desktop's opener.
 * The fixture puts a small shell script named xdg-open on an otherwise empty PATH, and the script
 * appends each call to a file beside itself, which the tests read back. Two clocks are at work:
 * the opener is a real process and is awaited on the wall clock, while panels and videos move on
 * only when frames run. Tests that ask what lasts stop the engine and open the map again.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "flow/central.h"
#include "flow/peripheral.h"
#include "flow/score_keeper.h"
#include "platform/core/time.h"
#include "platform/outside/desktop.h"
#include "platform/outside/problem_report.h"
#include "platform/system/files.h"
#include "platform/widgets/button.h"
#include "play/by_hand_test.h"
#include "services/ads/ad_manager.h"
#include "services/market/marketplace_driver.h"
#include "services/sharing/my_kestrio.h"
#include "stats/wishes/inventory.h"

namespace ombrevale {
namespace {

namespace fs = std::filesystem;

/// The game, on a desktop whose only program is an opener that notes what it is given.
class ServicesTest : public ByHandTest {
protected:
    // The members below are initialised before this body runs, so path_ already holds the former
    // PATH when it is replaced here.
    ServicesTest() {
        // The script writes the number of its arguments, a bar and the first argument, then a line
        // end. Handing over /x/a.png therefore notes "1|/x/a.png". Its interpreter is named by a
        // full path, since PATH will hold nothing but this folder.
        Files::writeAtomically(opener_, "#!/bin/sh\nprintf '%s|%s\\n' \"$#\" \"$1\" >> \"$0.calls\"\n");
        fs::permissions(opener_, fs::perms::owner_all);
        setenv("PATH", opener_.parent_path().c_str(), 1);
    }
    // The environment belongs to the whole process, so a PATH left pointing here would reach the
    // tests that run after this one.
    ~ServicesTest() override { setenv("PATH", path_.c_str(), 1); }

    /// The number of arguments, and the first, of the opener's one call.
    std::string opened() const {
        const std::string calls = opener_.string() + ".calls";
        // The opener runs beside the test, so its note may come late. The loop gives it up to 1000
        // waits of 10 ms, about ten seconds, and a call that never comes yields an empty string.
        for (int tries = 0; Files::size(calls) == 0 && tries < 1000; ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::string call = Files::read(calls).value_or("");
        // The script appends, so without this a second call would be returned together with the
        // first.
        fs::remove(calls);
        return call;
    }
    /// Waits on the wall clock, and runs no frame meanwhile.
    static bool answered(const Desktop::Handover& handover) {
        // The steady clock is used because the game's own clock stands still while no frame runs.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (handover.outcome() == Desktop::Handover::Outcome::Pending) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // True means only that the outcome is settled; a failure counts as an answer too.
        return true;
    }
    // With the script gone, PATH leads to no program at all, so the launch itself fails. That
    // differs from failingOpener, where a program starts and then reports failure.
    void removeOpener() const { fs::remove(opener_); }
    /// An opener that finds no program for what it is given, as one on a machine without a desktop does.
    void failingOpener() const {
        Files::writeAtomically(opener_, "#!/bin/sh\nexit 3\n");
        fs::permissions(opener_, fs::perms::owner_all);
    }

    // What the tests find after this call has come through a save, not from objects still in
    // memory.
    void restartOnTheMap() {
        stopEngine();
        openMap(2);
    }
    static int points() { return ScoreKeeper::Instance->getTotalScore(); }
    static int held(WishType type) { return level().my_inventory->GetWishCount(type); }
    static bool usable(const std::string& button) { return find(button).get<Button>()->interactable; }

private:
    // Declared before path_ and used by the constructor body. The name matters, since it is what
    // the desktop code looks up on PATH.
    fs::path opener_ = options.data_folder + "/bin/xdg-open";
    // A copy, because the text that getenv points to may change once setenv is called.
    std::string path_ = std::getenv("PATH");
};

// The sums fix the rates. Buying costs 10 for MoreHealth and 3 for Sensible: 26 - 10 - 10 - 3
// leaves 3, and one more Sensible leaves 0. Selling brings 7 and 2, so the later sale of
// everything is worth 7 + 2 * 2 = 11.
TEST_F(ServicesTest, TradesFollowTheRatesAndSurviveARestart) {
    openMap(2);
    ScoreKeeper::Instance->SetTotalScore(26);
    click("open_market");
    for (const char* control : {"market_MoreHealth", "market_buy", "market_buy", "market_Sensible", "market_buy"})
        click(control);
    EXPECT_EQ(points(), 3);
    EXPECT_TRUE(usable("market_buy")) << "exactly the price is enough";
    click("market_buy");
    EXPECT_EQ(points(), 0);
    EXPECT_FALSE(usable("market_buy"));
    const Ref<MarketplaceDriver> market = find("marketplace").get<MarketplaceDriver>();
    // Calls the driver directly, past the disabled button, to show that the purchase itself
    // refuses when the points do not suffice.
    EXPECT_FALSE(market->Buy(MarketplaceID::Sensible, 1));
    EXPECT_EQ(std::tuple(points(), held(WishType::Sensible)), std::tuple(0, 2));
    click("market_MoreHealth");
    click("market_sell");
    click("marketplace/page/close");

    restartOnTheMap();
    // One of the two MoreHealth was sold for 7 before the restart; both Sensible remain.
    EXPECT_EQ(std::tuple(points(), held(WishType::MoreHealth), held(WishType::Sensible)), std::tuple(7, 1, 2));
    click("open_market");
    click("market_sell_all");
    EXPECT_EQ(textOf("confirm_price/text"), "11");
    // Declining must leave points and stacks alone, so that the same sale can be opened again and
    // accepted: 7 + 11 = 18.
    click("confirm_sell_all/page/no");
    EXPECT_EQ(points(), 7);
    click("market_sell_all");
    click("confirm_sell_all/page/yes");
    EXPECT_EQ(std::tuple(points(), held(WishType::MoreHealth), held(WishType::Sensible)), std::tuple(18, 0, 0));
    EXPECT_FALSE(usable("market_sell_all"));
}

// The selected amount is one, so the wording must not use a plural, for a wish or for a potion.
TEST_F(ServicesTest, AnOfferNamesOneThingInTheSingular) {
    openMap(2);
    click("open_market");
    click("market_Sensible");
    EXPECT_EQ(textOf("trade"), "1 Wish for");
    click("market_MoreDamage");
    EXPECT_EQ(textOf("trade"), "1 Courage Potion for");
}

TEST_F(ServicesTest, APotionThatFindsNoRoomIsNotPaidFor) {
    openMap(2);
    ScoreKeeper::Instance->SetTotalScore(50);
    // Each new strength takes a slot of its own, so the loop ends when AddWish returns 0 for want
    // of room. Repeating one strength would only make a single stack grow.
    for (float strength = 2; level().my_inventory->AddWish(WishType::MoreXP, strength, 1) > 0;) ++strength;
    for (const char* control : {"open_market", "market_MoreDamage", "market_buy"}) click(control);
    EXPECT_EQ(std::tuple(points(), held(WishType::MoreDamage)), std::tuple(50, 0));
}

// Five ways to a result are tried: skipped, failed, not ready, finished, and a result that arrives
// with no video waiting for it. A single payment of 40 may come of them.
TEST_F(ServicesTest, OnlyAFinishedVideoPaysAndOnlyOnce) {
    openMap(2);
    const int before = points();
    const auto watch = [this] {
        click("open_points_offer");
        click("watch");
    };
    watch();
    click("skip_video");
    watch();
    AdManager::Instance->service->setEnabled(false);  // It fails...
    watch();                                          // ...and is then not ready.
    EXPECT_FALSE(isShown("video_screen"));
    // No video is waiting at this point, so even a Finished result must pay nothing.
    AdManager::Instance->HandleShowResult(AdResult::Finished);
    EXPECT_EQ(points(), before);

    AdManager::Instance->service->setEnabled(true);
    watch();
    ASSERT_TRUE(waitUntil([] { return !isShown("video_screen"); }));
    // Repeats the result after the video has already paid. Were it accepted, the final sum would
    // be 80 above the start instead of 40.
    AdManager::Instance->HandleShowResult(AdResult::Finished);
    click("open_points_offer");
    central().changeState(GameState::LevelList, "Start");  // Takes the open offer away, and its pause with it.
    enterLevel(1);
    expectPlayable();
    restartOnTheMap();
    EXPECT_EQ(points(), before + 40);
}

// The offer restores three hearts and appears once three are lost: after a loss of 2 it stays
// hidden, after one more it shows.
TEST_F(ServicesTest, TheHealthOfferShowsWhenItFitsAndNeverLeavesTheGamePaused) {
    openMap(1);
    enterLevel(1);
    level().AdjustHealth(-2);
    EXPECT_FALSE(isShown("open_health_offer"));
    level().AdjustHealth(-1);

    click("open_health_offer");
    EXPECT_THAT(textOf("health_offer/health_offer_panel/page/offer_text"), testing::HasSubstr("3 hearts"));
    EXPECT_TRUE(level().isPaused());
    click("health_offer_panel/page/close");
    expectPlayable();

    // With the service off, no video comes to end the pause, so the game must go on by itself
    // after the click.
    AdManager::Instance->service->setEnabled(false);
    click("open_health_offer");
    click("watch");
    expectPlayable();

    AdManager::Instance->service->setEnabled(true);
    click("open_health_offer");
    click("watch");
    // The waiting below runs frames, yet the game's clock must read exactly the same afterwards,
    // which is why the two floats are compared for equality.
    const float began = Time::now();
    ASSERT_TRUE(waitUntil([] { return !isShown("video_screen"); }));
    EXPECT_EQ(Time::now(), began) << "no monster moves behind the video";
    EXPECT_EQ(level().health, level().max_health);
    EXPECT_FALSE(isShown("open_health_offer"));
    expectPlayable();
}

TEST_F(ServicesTest, AVictoryIsSharedAsAPictureWithOnlyOurText) {
    openMap(1);
    enterLevel(1);
    winLevel();
    const std::string picture = options.data_folder + "/screenshot.png";
    // Asked for before the share panel has been opened, so there is no picture to write and no
    // file may appear.
    find("Services").get<MyKestrio>()->ShareScreenshot();
    EXPECT_FALSE(Files::exists(picture));

    click("open_share");
    EXPECT_FALSE(isShown("watermark"));
    click("share_picture");
    // The leading 1 shows that the path went over as one whole argument.
    EXPECT_EQ(opened(), "1|" + picture + "\n");
    EXPECT_EQ(Bitmap::load(picture).width, options.width);
    EXPECT_EQ(Files::read(options.data_folder + "/screenshot.txt"), Terms::get("Share - Text"));

    // The panel closes without a click once the opener has taken the picture.
    ASSERT_TRUE(waitUntil([] { return !isShown("share_popup"); }, 5));

    // The same steps again with no program to start: the panel must now stay open and say so.
    removeOpener();
    click("open_share");
    click("share_picture");
    EXPECT_TRUE(logged("Could not open " + picture));
    ASSERT_TRUE(waitUntil([] { return isShown("share_failed"); }, 5)) << "the player is told";
    EXPECT_TRUE(isShown("share_popup"));
    click("share_popup/page/close");
}

// A data folder moved while the game runs keeps the picture, and the program that shows it is given its new name,
// never the old one, which another folder may take.
TEST_F(ServicesTest, AVictoryIsSharedFromWhereTheDataFolderIsNow) {
    openMap(1);
    enterLevel(1);
    winLevel();
    // PATH still names the old place, so the opener has to be found there, while the game must
    // write to and report the new one.
    const std::string moved = options.data_folder + "-moved";
    fs::rename(options.data_folder, moved);
    // The desktop's opener stays where it was.
    fs::create_directory(options.data_folder);
    fs::copy(moved + "/bin", options.data_folder + "/bin", fs::copy_options::recursive);
    click("open_share");
    click("share_picture");
    // The opener notes its call beside itself, which the game's own reads would now look for in the moved folder.
    const std::string calls = options.data_folder + "/bin/xdg-open.calls";
    for (int tries = 0; !(fs::exists(calls) && fs::file_size(calls) > 0) && tries < 1000; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream noted(calls);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(noted), {}), "1|" + moved + "/screenshot.png\n");
    // Removed so that its absence at the end proves that the second attempt called nothing.
    fs::remove(calls);
    EXPECT_EQ(Bitmap::load(moved + "/screenshot.png").width, options.width);
    EXPECT_FALSE(fs::exists(options.data_folder + "/screenshot.png"));
    ASSERT_TRUE(waitUntil([] { return !isShown("share_popup"); }, 5));

    // The picture has nowhere to go now, so the failure must be noticed before the opener is
    // started.
    fs::remove_all(moved);
    click("open_share");
    click("share_picture");
    ASSERT_TRUE(waitUntil([] { return isShown("share_failed"); }, 5)) << "the player is told";
    EXPECT_FALSE(fs::exists(calls)) << "nothing was handed over";
    click("share_popup/page/close");
}

TEST_F(ServicesTest, AShareThatNoProgramTakesIsToldOnThePanel) {
    failingOpener();
    openMap(1);
    enterLevel(1);
    winLevel();
    std::optional<Desktop::Handover> handover;
    // Launches as usual but keeps a copy of the handover, so that the test can watch the same
    // launch the game is waiting for. The lambda refers to a local variable and must not be called
    // after this test's body has ended.
    Desktop::setOpener([&handover](const std::string& target) { return *(handover = Desktop::launch(target)); });
    click("open_share");
    EXPECT_FALSE(isShown("share_failed"));
    click("share_picture");
    // The optional is filled only by a launch, and reading it while empty would be undefined,
    // hence ASSERT.
    ASSERT_TRUE(handover) << "the picture went to the opener";
    // The game waits for the opener on its own clock, which runs far ahead of a real process when headless: no frame
    // runs until the opener has ended.
    ASSERT_TRUE(answered(*handover));
    ASSERT_TRUE(waitUntil([] { return isShown("share_failed"); }, 1));
    EXPECT_TRUE(isShown("share_popup"));
    screenshot("share_failed");
    click("share_popup/page/close");
    click("open_share");
    EXPECT_FALSE(isShown("share_failed")) << "a new picture starts afresh";

    // One that waits on the program it starts never answers, and is taken to have found one.
    Desktop::setOpener([](const std::string& /*target*/) { return Desktop::Handover(); });
    click("share_picture");
    // The panel is still open after 2.5 seconds and closed within 2 more, so the game gives an
    // unanswered opener between 2.5 and 4.5 seconds.
    runFor(2.5f);
    EXPECT_TRUE(isShown("share_popup"));
    EXPECT_TRUE(waitUntil([] { return !isShown("share_popup"); }, 2));
    EXPECT_FALSE(isShown("share_failed"));
}

TEST_F(ServicesTest, LinksShowOnlyWithAnAddressAndNeverPassThroughAShell) {
    // The named delimiter is needed: the community address puts a closing bracket right before a
    // quote, which would end a plain raw string early.
    writeAsset("settings/services.json", R"json({"api_keys": {"Desktop": ""}, "ads_game_id": "", "addresses": {
        "feedback_mail": "us@example.org", "community": "https://example.org/a b;$(c)", "privacy_policy": "",
        "google_play": "https://example.org/store", "app_store": ""}})json");
    openMap(1);
    enterLevel(1);
    click("open_menu");
    click("community_link");
    // A shell would split this address at the space, end the command at the semicolon and replace
    // the $(c). It arrives unchanged and as one argument.
    EXPECT_EQ(opened(), "1|https://example.org/a b;$(c)\n");
    EXPECT_FALSE(isShown("privacy_link/button"));

    click("open_feedback");
    click("mail_link");
    EXPECT_EQ(opened(), "1|mailto:us@example.org?subject=Ombrevale%20Feedback%21&body=\n");
    // This store does have an address, so an address alone is not enough for its link to show.
    EXPECT_FALSE(isShown("google_play_link/button"));
}

TEST_F(ServicesTest, AProblemReportKeepsThePaintedScreenshotAndTheText) {
    openMap(1);
    enterLevel(1);
    for (const char* control : {"open_menu", "open_feedback", "open_report", "report_text"}) click(control);
    type("The bear fell asleep");
    // The stroke starts at the middle of the picture, which is the pixel examined below.
    drag(find("report_picture"), find("report_picture").position2D() + Vec2{2, 1});

    const std::string reports = options.data_folder + "/reports";
    // A plain file where the folder should be makes the first save fail. The second must still
    // find the text and the painting.
    Files::writeAtomically(reports, "a file in the folder's way");
    click("save_report");
    EXPECT_TRUE(isShown("report_failed"));
    Files::remove(reports);
    click("save_report");
    EXPECT_THAT(Files::read(reports + "/1/report.txt").value_or(""), testing::StartsWith("The bear fell asleep\n"));
    const Bitmap picture = Bitmap::load(reports + "/1/screenshot.png");
    const std::uint8_t* middle = picture.at(picture.width / 2, picture.height / 2);
    // The stroke's colour has a full first channel and a low second one.
    EXPECT_TRUE(middle[0] == 255 && middle[1] < 64);

    click("problem_report/view/page/close");
    click("menu_continue");
    expectPlayable();
}

}  // namespace
}  // namespace ombrevale
