/*
 * Checks that loading levels over and over does not make the heap grow. A first tour fills what is
 * kept for good, and the bytes in use are then compared before and after two more tours.
 */
#include <fmt/format.h>
#include <malloc.h>

#include "devtools/level_run.h"
#include "flow/central.h"
#include "flow/peripheral.h"
#include "platform/core/log.h"
#include "support/game_test.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace ombrevale {
namespace {

std::ptrdiff_t bytesInUse() {
#ifdef __SANITIZE_ADDRESS__
    // Under AddressSanitizer its own allocator serves the program, so glibc's figures would miss
    // these blocks.
    return static_cast<std::ptrdiff_t>(__sanitizer_get_current_allocated_bytes());
#else
    const auto heap = mallinfo2();
    // Large blocks are mapped on their own and counted in hblkhd, not in uordblks, so both are
    // needed.
    return static_cast<std::ptrdiff_t>(heap.uordblks + heap.hblkhd);
#endif
}

class Memory : public GameTest {
protected:
    /// Loads every level in turn, and leaves each in the middle of a fight.
    void tourTheCampaign() {
        for (int index = 0; index <= Central::last_level; ++index) {
            startLevel(index);
            for (const char* kind : {"sensible_tower", "airy_tower", "vexing_tower"}) buildToy(kind, pointOnPath(0.1f));
            for (const char* kind : {"Soldier", "Tank", "Moth"}) spawnMonster(kind);
            runFor(4);
        }
    }
};

TEST_F(Memory, StaysFlatOverTwentyLevelLoads) {
    constexpr std::ptrdiff_t slack = 128 * 1024;
    scripted_events = true;
    // Lines kept by the fixture would count as growth.
    Log::setSink([](LogLevel, const std::string&) {});  // The fixture would keep every line.
    boot();
    LevelRun(*engine).openPremadeGame(Central::last_level);
    tourTheCampaign();  // Fills the caches of scenes and templates.

    const std::ptrdiff_t before = bytesInUse();
    tourTheCampaign();
    tourTheCampaign();
    // Signed, because the heap may also have shrunk. Two tours of ten levels are the twenty loads.
    const std::ptrdiff_t growth = bytesInUse() - before;
    fmt::print("{} KiB in use, {} KiB more after twenty loads\n", before / 1024, growth / 1024);
    EXPECT_LT(growth, slack);
    EXPECT_EQ(Log::faultCount(), 0);
}

}  // namespace
}  // namespace ombrevale
