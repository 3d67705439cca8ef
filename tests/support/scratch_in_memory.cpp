#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace ombrevale {
namespace {

/// Keeps the tests' temporary folders in memory where the machine has room, unless TMPDIR names a place.
///
/// Every boot and every save waits for the disk, which otherwise is most of the time that a test takes.
class ScratchInMemory final : public testing::Environment {
    void SetUp() override {
        constexpr const char* memory = "/dev/shm";
        constexpr std::uintmax_t room = 256 << 20;
        std::error_code error;
        const std::uintmax_t available = std::filesystem::space(memory, error).available;
        if (!error && available >= room && access(memory, W_OK) == 0) setenv("TMPDIR", memory, 0);
    }
};

[[maybe_unused]] const auto* const registered = testing::AddGlobalTestEnvironment(new ScratchInMemory);

}  // namespace
}  // namespace ombrevale
