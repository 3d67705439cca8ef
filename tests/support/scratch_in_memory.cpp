#include <gtest/gtest.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace ombrevale {
namespace {

/// Keeps the tests' temporary folders in memory where the machine has room, unless TMPDIR names a place.
///
/// Every boot and every save waits for the disk, which otherwise is most of the time that a test takes.
class ScratchInMemory final : public testing::Environment {
    void SetUp() override {
        constexpr const char* memory = "/dev/shm";
        constexpr std::uintmax_t room = 256 << 20;
        struct statvfs facts {};
        if (access(memory, W_OK) != 0 || statvfs(memory, &facts) != 0) return;
        // Some tests run a script of their own.
        if (facts.f_bavail * facts.f_frsize >= room && (facts.f_flag & ST_NOEXEC) == 0) setenv("TMPDIR", memory, 0);
    }
};

[[maybe_unused]] const auto* const registered = testing::AddGlobalTestEnvironment(new ScratchInMemory);

}  // namespace
}  // namespace ombrevale
