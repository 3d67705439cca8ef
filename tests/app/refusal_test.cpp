/*
 * Checks when a refused start opens a box on the desktop and when it only returns its exit code.
 * `start` runs the command line inside the test, so the fixture swaps the box for a recorder and
 * later puts back the signal handlers that the run replaces. Both kinds of refusal are tried with
 * and without a command in the arguments.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "platform/core/log.h"
#include "platform/display/message_box.h"
#include "platform/system/files.h"

namespace ombrevale {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Starts the program from its command line in this process, and takes the boxes that it would show on the desktop.
class RefusalTest : public testing::Test {
protected:
    RefusalTest() {
        // With a null new action, `sigaction` only reads: it stores the current handler and leaves
        // it in force.
        for (std::size_t i = 0; i < signals.size(); ++i) sigaction(signals[i], nullptr, &handlers[i]);
        MessageBox::replaceWith([this](const std::string& title, const std::string& text) {
            boxes.push_back(title + ": " + text);
            return true;
        });
        // `mkdtemp` writes the chosen name over the six X's, so it needs a buffer of its own that
        // it may change.
        std::string pattern = (fs::temp_directory_path() / "refusal-XXXXXX").string();
        folder = mkdtemp(pattern.data());
    }
    ~RefusalTest() override {
        // The recorder captures this fixture, so it must go before the fixture does.
        MessageBox::replaceWith({});
        Log::showOnStandardError(LogLevel::Info);
        // The command line takes these over for the process.
        for (std::size_t i = 0; i < signals.size(); ++i) sigaction(signals[i], &handlers[i], nullptr);
        fs::remove_all(folder);
    }

    int start(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "ombrevale");
        std::vector<const char*> line;
        line.reserve(arguments.size());
        // The pointers borrow from `arguments`, which must not change until the call returns.
        for (const std::string& argument : arguments) line.push_back(argument.c_str());
        return runCommandLine(static_cast<int>(line.size()), line.data());
    }

    static constexpr std::array signals{SIGINT, SIGTERM, SIGHUP};
    std::array<struct sigaction, signals.size()> handlers{};
    std::string folder;
    std::vector<std::string> boxes;
};

TEST_F(RefusalTest, AGameThatWillNotStartSaysWhyInABoxAsWell) {
    const std::string in_use = folder + "/in_use";
    fs::create_directory(in_use);
    // Held until the test ends, so both starts in this folder meet it.
    const FolderLock first_copy(in_use);
    ASSERT_EQ(first_copy.state(), FolderLock::State::Held);
    EXPECT_EQ(start({"--data-dir", in_use}), 1);
    EXPECT_THAT(boxes, ElementsAre("Ombrevale: Another copy of the game is using the data folder " + in_use +
                                   ".\nClose it first, or give --data-dir another folder."));

    boxes.clear();
    std::ofstream(folder + "/afile") << "";
    EXPECT_EQ(start({"--data-dir", folder + "/afile"}), 2);
    EXPECT_THAT(boxes, ElementsAre(HasSubstr("Cannot keep the saves in " + folder + "/afile: it is not a folder.\n")));

    // A command is a developer's, who reads its refusals in the terminal it was started from.
    boxes.clear();
    EXPECT_EQ(start({"--headless", "--data-dir", in_use, "check"}), 1);
    EXPECT_EQ(start({"--data-dir", folder + "/afile", "check"}), 2);
    EXPECT_THAT(boxes, IsEmpty());
}

}  // namespace
}  // namespace ombrevale
