/*
 * Follows events from Tracker to the analytics service and on to the files in the data folder.
 * Some tests swap a Recorder into FlurryManager to see what the service is told; others boot the
 * game or use LocalAnalytics directly and read the files back. Rows are held in memory first, so a
 * test has to flush, stop the engine or destroy the service before it looks for them. The file
 * tests also cover a size cap, a file that must not be written and a rename that fails.
 */
#include <filesystem>

#include "flow/central.h"
#include "flow/moon.h"
#include "flow/peripheral.h"
#include "platform/core/strings.h"
#include "platform/system/files.h"
#include "screens/level_list.h"
#include "services/flurry_manager.h"
#include "services/local_analytics.h"
#include "support/engine_test.h"

namespace ombrevale {

namespace {

/// Stands in for the service and keeps what it is told.
struct Recorder final : AnalyticsService {
    void start(const Session& started) override { session = started; }
    // The event name is dropped, so tests can tell events apart by their order and parameters
    // alone.
    void send(const std::string&, const Parameters& parameters) override { events.push_back(parameters); }

    Session session;
    std::vector<Parameters> events;
};

class Analytics : public EngineTest {
protected:
    // Needs a FlurryManager instance, so the analytics prefab must be instantiated or the game
    // booted first. The manager owns the Recorder; the reference holds until the service is
    // replaced or the manager goes.
    static Recorder& record() {
        FlurryManager::Instance->service = std::make_unique<Recorder>();
        return static_cast<Recorder&>(*FlurryManager::Instance->service);
    }
    // A missing file reads as empty text, so comparing with "" does not tell the two apart.
    static std::string dataFile(const std::string& name) {
        return Files::read(Files::dataFolder() + "/" + name).value_or("");
    }
};

TEST_F(Analytics, TheServiceStartsWithTheRunningPlatformsKey) {
    writeAsset("settings/services.json", R"({"api_keys": {"Desktop": "DESK", "Android": "PHONE", "iOS": "PAD"}})");
    startEngine();
    Scene::instantiate("Managers/Analytics");
    // The Recorder goes in before the first step, since the manager starts its service during that
    // step and the key would otherwise reach the earlier one.
    const Recorder& recorder = record();
    step();
    EXPECT_EQ(recorder.session.api_key, "DESK");
}

TEST_F(Analytics, LongTextsAreCutByCharacters) {
    startEngine();
    Scene::instantiate("Managers/Analytics");
    Recorder& recorder = record();
    const auto lengthsSent = [&] {
        auto& event = recorder.events.back();
        return std::pair{characterCount(event["attribute_1"]), characterCount(event["attribute_2"])};
    };
    // This character takes three bytes in UTF-8, so a limit counted in bytes would cut far earlier
    // than the lengths expected here.
    const auto text = [](std::size_t length) { return encodeUtf8(std::u32string(length, U'꿈')); };

    Tracker::Log(PlayerEvent::XP, false, {{"attribute_1", text(255)}, {"attribute_2", text(256)}});
    EXPECT_EQ(lengthsSent(), std::pair(255, 254));
    // A text of 255 characters passes whole, but a longer one is cut to 254. An error text runs on
    // into the second attribute: 300 becomes 254 + 46, and of 1000 the last 492 are lost.
    for (const auto& [length, sent] : {std::pair{100U, std::pair{100, 0}}, {300U, {254, 46}}, {1000U, {254, 254}}}) {
        Tracker::ThrowNonFatal(text(length));
        EXPECT_EQ(lengthsSent(), sent);
    }
}

TEST_F(Analytics, EventsAreWrittenInSevenColumnsExceptInDevelopmentMode) {
    boot();
    Moon::Instance->TIME = 12.5f;
    Tracker::Log(PlayerEvent::TowerBuilt, true, {{"attribute_1", "a,\"b\""}, {"attribute_2", "isle"}},
                 {{"metric_2", 0.3f}});
    EXPECT_EQ(dataFile("analytics.csv"), "");  // Rows wait for a pause, a change of state or the exit.
    // The mode counts when an event is logged, not when rows are written: TowerBuilt, logged
    // before the switch, still reaches the file at the flush.
    Central::Instance->level_list->development_mode = true;
    Tracker::ThrowNonFatal("unsent");
    Tracker::Flush();

    const std::string file = dataFile("analytics.csv");
    EXPECT_TRUE(file.starts_with("event,attribute_1,attribute_2,metric_1,metric_2,wave_time,time\n"));
    // The comma and quotes in a,"b" force quoting with doubled inner quotes. The two commas after
    // isle hold the empty metric_1, and the closing 2 is just the first digit of the time column.
    EXPECT_TRUE(containsText(file, "\nTowerBuilt,\"a,\"\"b\"\"\",isle,,0.3,12.5,2")) << file;
    EXPECT_FALSE(containsText(file, "unsent"));
    EXPECT_TRUE(logged("unsent"));
}

TEST_F(Analytics, RowsThatWaitAreWrittenWhenTheGameEnds) {
    boot();
    Tracker::Log(PlayerEvent::RewardAd, false);
    // The path is taken while the engine still runs, as it is used again after the stop.
    const std::string file = Files::dataFolder() + "/analytics.csv";
    EXPECT_FALSE(containsText(Files::read(file).value_or(""), "\nRewardAd,"));
    stopEngine();
    EXPECT_TRUE(containsText(Files::read(file).value_or(""), "\nRewardAd,"));
}

TEST_F(Analytics, AFullFileMakesWayForANewOne) {
    startEngine();
    constexpr std::size_t cap = 300;
    {
        // The inner scope ends the service before the files are read; no flush is called, so rows
        // still waiting must be written by its destructor.
        LocalAnalytics service(Files::dataFolder(), cap);
        for (int i = 0; i < 50; ++i) service.send("Zoo", {{"metric_1", std::to_string(i)}});
    }
    for (const char* name : {"analytics.csv", "analytics.old.csv"}) {
        EXPECT_LE(dataFile(name).size(), cap);
        EXPECT_TRUE(dataFile(name).starts_with("event,"));
    }
    EXPECT_TRUE(containsText(dataFile("analytics.csv"), "Zoo,,,49,"));
}

TEST_F(Analytics, NothingIsWrittenThroughASecondNameAndNoRowIsDroppedUntold) {
    startEngine();
    const std::string log = Files::dataFolder() + "/analytics.csv";
    const std::string outside = std::filesystem::path(Files::dataFolder()).parent_path() / "outside.csv";
    ASSERT_TRUE(Files::writeAtomically(outside, "precious"));
    // The log is now a second name of the outside file, so appending to it would change that file
    // as well. The write must be refused, logged and counted.
    std::filesystem::create_hard_link(outside, log);
    LocalAnalytics(Files::dataFolder()).send("Zoo", {});
    EXPECT_EQ(Files::read(outside), "precious");
    EXPECT_TRUE(logged("Could not write " + log + ": it has another name"));
    EXPECT_EQ(LocalAnalytics::failedWrites(), 1);

    // A full file that cannot make way: the rows beyond it are lost, which is said once and counted once.
    std::filesystem::remove(log);
    // A directory that is not empty stands where the full file should go, so the rename fails.
    std::filesystem::create_directories(Files::dataFolder() + "/analytics.old.csv/inside");
    constexpr std::size_t cap = 300;
    {
        LocalAnalytics service(Files::dataFolder(), cap);
        for (int i = 0; i < 50; ++i) {
            service.send("Zoo", {{"metric_1", std::to_string(i)}});
            // Flushing after each row makes the service meet the full file again and again, which
            // shows that the message and the count do not repeat.
            service.flush();
        }
    }
    EXPECT_LE(dataFile("analytics.csv").size(), cap);
    EXPECT_EQ(timesLogged("Could not rename " + log), 1);
    EXPECT_EQ(timesLogged(log + " is full and could not make way for a new one"), 1);
    // The count is shared by all instances: one from the refused hard link and one from the full
    // file.
    EXPECT_EQ(LocalAnalytics::failedWrites(), 2);
}

TEST_F(Analytics, TheDeveloperLogKeepsGrowing) {
    startEngine();
    for (const char* line : {"one ", "two"}) {
        Tracker::LogDump(line);
        Tracker::EndLog();
    }
    // The second EndLog adds to what the first wrote, with no separator of its own; the space
    // comes from "one ".
    EXPECT_EQ(dataFile("log_dump.txt"), "one two");
    EXPECT_EQ(dataFile("snapshot"), "one two");
}

}  // namespace

}  // namespace ombrevale
