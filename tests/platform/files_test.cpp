/*
 * Checks reading, atomic writing, appending, draft removal and folder locking against a real file
 * system. Each test plants links, pipes, full disks or rival processes in the data folder, calls
 * the file functions, and then compares the results, the logged reasons and the names left behind.
 * A file beside the data folder serves as a witness: its text must survive whatever is written
 * inside. Tests that need a small disk or an unprivileged user skip themselves where these cannot
 * be had.
 */
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/platform_test.h"
#include "platform/system/files.h"
#include "support/file_trouble.h"
#include "support/plain_user.h"

namespace ombrevale {
namespace {

namespace fs = std::filesystem;
using testing::AnyOf;
using testing::Optional;
using testing::UnorderedElementsAre;

class FilesTest : public PlatformTest {
protected:
    // Declared before `outside`, which is derived from it: members are initialised in the order of
    // their declaration.
    const std::string folder = Files::dataFolder();
    /// Beside the data folder, where the game has no business.
    const std::string outside = fs::path(folder).parent_path() / "outside";

    FilesTest() { std::ofstream(outside) << "precious"; }

    // Reads with a plain stream, so the check does not lean on the functions under test. A file
    // that cannot be opened gives an empty text.
    static std::string contentsOf(const std::string& path) {
        std::ifstream file(path);
        return {std::istreambuf_iterator<char>(file), {}};
    }
    // Lists the folder's direct entries, hidden ones included, so a leftover draft shows up. The
    // order is unspecified, hence the unordered matchers.
    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder)) found.push_back(entry.path().filename());
        return found;
    }
};

TEST_F(FilesTest, NothingIsWrittenThroughALinkOrIntoAnythingButAFile) {
    // Where the draft of "save" used to be, in place of a file, and in place of a log.
    fs::create_symlink(outside, folder + "/save.tmp");
    EXPECT_TRUE(Files::writeAtomically(folder + "/save", "one"));
    fs::create_symlink(outside, folder + "/linked");
    // An atomic write puts a new file in the place of the link itself, so the link's target keeps
    // its text.
    EXPECT_TRUE(Files::writeAtomically(folder + "/linked", "two"));
    fs::create_symlink(outside, folder + "/log.csv");
    // Appending adds to what is already there and cannot replace the link, so it has to refuse.
    EXPECT_FALSE(Files::append(folder + "/log.csv", "three"));
    EXPECT_TRUE(logged("Could not write " + folder + "/log.csv: it is a link"));

    EXPECT_EQ(contentsOf(outside), "precious");
    EXPECT_FALSE(fs::is_symlink(folder + "/save") || fs::is_symlink(folder + "/linked"));
    EXPECT_EQ(Files::read(folder + "/save"), "one");
    EXPECT_EQ(Files::read(folder + "/linked"), "two");

    // A pipe with a reader at its other end would take the text.
    ASSERT_EQ(::mkfifo((folder + "/pipe.csv").c_str(), 0644), 0);
    // Without O_NONBLOCK, opening the read end would wait for a writer. With this reader present a
    // writer could open the pipe, so nothing but a check of the file's type keeps the text out.
    const int reader = ::open((folder + "/pipe.csv").c_str(), O_RDONLY | O_NONBLOCK);
    EXPECT_FALSE(Files::append(folder + "/pipe.csv", "four"));
    char received = 0;
    // 0 means that no writer is connected, -1 that nothing has arrived; either way no byte came
    // through.
    EXPECT_LE(::read(reader, &received, 1), 0);
    ::close(reader);
    EXPECT_TRUE(logged("Could not write " + folder + "/pipe.csv: it is not a regular file"));
}

TEST_F(FilesTest, OnlyRegularFilesOfTheirSizeAreRead) {
    // The limit is inclusive: 100 bytes are read, 101 are refused.
    constexpr std::size_t largest = 100;
    std::ofstream(folder + "/largest") << std::string(largest, 'x');
    std::ofstream(folder + "/larger") << std::string(largest + 1, 'x');
    fs::create_symlink(folder + "/largest", folder + "/link_to_a_file");
    fs::create_symlink("/dev/zero", folder + "/zeros");
    // It tells its size as 0, and holds more.
    fs::create_symlink("/proc/self/status", folder + "/untold");
    fs::create_directory(folder + "/folder");
    fs::create_symlink("loop", folder + "/loop");
    const PlantedPipe pipe(folder + "/pipe", "from the pipe");

    EXPECT_EQ(Files::read(folder + "/largest", largest)->size(), largest);
    EXPECT_EQ(Files::read(folder + "/link_to_a_file", largest)->size(), largest);
    // "untold" passes a check of the reported size, so the limit has to hold for the bytes
    // actually read as well. "zeros" would never come to an end.
    const std::pair<const char*, const char*> refused[] = {
        {"larger", "it is larger than 100 bytes"},
        {"untold", "it is larger than 100 bytes"},
        {"zeros", "it is not a regular file"},
        {"folder", "it is not a regular file"},
        {"pipe", "it is not a regular file"},
        {"absent", "No such file or directory"},
        // A read follows links, so this is not one that it refused to follow.
        {"loop", "Too many levels of symbolic links"},
    };
    for (const auto& [name, reason] : refused) {
        EXPECT_EQ(Files::read(folder + "/" + name, largest), std::nullopt) << name;
        EXPECT_TRUE(logged(fmt::format("Could not read {}/{}: {}", folder, name, reason))) << name;
    }
    EXPECT_EQ(Files::read("/dev/zero"), std::nullopt);
}

// Four processes write the same path 25 times each, two of them one text and two the other. The
// texts differ in letter and length, so a mixture or a cut would match neither.
TEST_F(FilesTest, WritersOfOneFileNeverShareADraft) {
    const std::string file = folder + "/shared";
    const std::string texts[] = {std::string(300000, 'a'), std::string(200000, 'b')};
    std::vector<pid_t> writers;
    for (int writer = 0; writer < 4; ++writer) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The write stands before `&& all_written` in the condition, so a failed round does
            // not keep the later ones from writing.
            bool all_written = true;
            for (int round = 0; round < 25; ++round)
                all_written = Files::writeAtomically(file, texts[writer % 2]) && all_written;
            // _exit leaves the child without running the destructors and exit handlers it
            // inherited, which would otherwise clean up the fixture under the other writers.
            _exit(all_written ? 0 : 1);
        }
        writers.push_back(child);
    }
    for (const pid_t writer : writers) {
        int status = 0;
        waitpid(writer, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_THAT(Files::read(file), AnyOf(Optional(texts[0]), Optional(texts[1])));
    // A draft left by any of the hundred writes would appear here.
    EXPECT_THAT(names(), UnorderedElementsAre("shared"));
}

TEST_F(FilesTest, AFailedWriteKeepsTheOldFileAndLeavesNoDraft) {
    const std::string file = folder + "/deep/save";
    // The folder "deep" does not exist yet; the write creates it.
    ASSERT_TRUE(Files::writeAtomically(file, "old"));
    {
        // "new" has three bytes and only two fit, so the write fails part of the way. The limit
        // lasts for this block, as the later writes need more room.
        const FileSizeLimit full(2);
        EXPECT_FALSE(Files::writeAtomically(file, "new"));
    }
    EXPECT_EQ(Files::read(file), "old");
    // The successful read in between does not clear the error of the failed write.
    EXPECT_EQ(Files::lastError(), std::errc::file_too_large);
    EXPECT_TRUE(logged("Could not write " + file + ": File too large"));

    const SmallDisk disk(folder + "/disk", 64 << 10);
    if (!disk.failure().empty()) GTEST_SKIP() << disk.failure();
    const std::string saved = folder + "/disk/save";
    ASSERT_TRUE(Files::writeAtomically(saved, "old"));
    // The old save is already on the disk when it fills up, so 10000 more bytes find no room for a
    // draft beside it.
    disk.fill();
    EXPECT_FALSE(Files::writeAtomically(saved, std::string(10000, 'n')));
    EXPECT_EQ(Files::lastError(), std::errc::no_space_on_device);
    disk.makeRoom();
    EXPECT_EQ(Files::read(saved), "old");
    // Neither the size limit nor the full disk may leave a draft, here or on the small disk.
    EXPECT_THAT(names(), UnorderedElementsAre("deep", "disk"));
    std::vector<std::string> on_disk;
    for (const auto& entry : fs::directory_iterator(folder + "/disk")) on_disk.push_back(entry.path().filename());
    EXPECT_THAT(on_disk, UnorderedElementsAre("save"));
}

TEST_F(FilesTest, OnlyDraftsAreCleanedAway) {
    // Each of these misses the pattern of a draft, which is a leading dot, the file's name, twelve
    // lowercase hexadecimal digits and ".draft": one has no digits, one no dot in front, one
    // another ending, one capitals.
    const char* kept[] = {"slot0.json",
                          "slot0.json.unreadable-1",
                          ".slot0.json.draft",
                          "slot0.json.0123456789ab.draft",
                          ".slot0.json.0123456789ab.draft.json",
                          ".slot0.json.0123456789AB.draft"};
    for (const char* name : kept) std::ofstream(folder + "/" + name) << "kept";
    // Named exactly like a draft, but a link, so it stays and its target is untouched.
    fs::create_symlink(outside, folder + "/.link.0123456789ab.draft");
    std::ofstream(folder + "/.slot0.json.0123456789ab.draft") << "half a save";
    std::ofstream(folder + "/.x.fedcba987654.draft") << "";
    // Those of folders below, but not of one that a link leads to.
    fs::create_directories(folder + "/reports/1");
    std::ofstream(folder + "/reports/1/.report.txt.0123456789ab.draft") << "half a report";
    const std::string elsewhere = fs::path(folder).parent_path() / "elsewhere";
    fs::create_directory(elsewhere);
    std::ofstream(elsewhere + "/.report.txt.0123456789ab.draft") << "not the game's";
    fs::create_directory_symlink(elsewhere, folder + "/linked");

    // Two drafts directly in the folder and one in reports/1.
    EXPECT_EQ(Folder(folder).removeDrafts(), 3);
    EXPECT_THAT(names(), UnorderedElementsAre(kept[0], kept[1], kept[2], kept[3], kept[4], kept[5],
                                              ".link.0123456789ab.draft", "reports", "linked"));
    EXPECT_TRUE(fs::is_empty(folder + "/reports/1"));
    EXPECT_TRUE(fs::exists(elsewhere + "/.report.txt.0123456789ab.draft"));
    EXPECT_EQ(contentsOf(outside), "precious");
}

TEST_F(FilesTest, AFolderIsHeldByOneLockAtATime) {
    {
        const FolderLock first(folder);
        EXPECT_EQ(first.state(), FolderLock::State::Held);
        // The second lock belongs to the same process and is still refused, so holding is a matter
        // of the lock object and not of the process.
        EXPECT_EQ(FolderLock(folder).state(), FolderLock::State::Taken);
    }
    // The first lock ended with its block, and the folder is free again.
    EXPECT_EQ(FolderLock(folder).state(), FolderLock::State::Held);
    const FolderLock absent(folder + "/absent");
    EXPECT_EQ(absent.state(), FolderLock::State::Unusable);
    EXPECT_EQ(absent.error(), std::errc::no_such_file_or_directory);
}

TEST_F(FilesTest, AFolderThatCanBeWrittenButNotListedIsLockedAllTheSame) {
    // The superuser passes over permissions, so the test means something only when run as an
    // ordinary user.
    if (!PlainUser::unavailable().empty()) GTEST_SKIP() << PlainUser::unavailable();
    const std::string unlisted = folder + "/unlisted";
    fs::create_directory(unlisted);
    PlainUser::handOver(unlisted);
    // Write and execute without read: entries can be created, but the folder cannot be opened for
    // reading.
    fs::permissions(unlisted, fs::perms::owner_write | fs::perms::owner_exec);
    // The states travel back as one text of numbers separated by blanks, to be compared outside.
    const auto states = PlainUser::run([&] {
        const auto name = [](FolderLock::State state) { return std::to_string(static_cast<int>(state)); };
        std::string seen;
        {
            const FolderLock first(unlisted);
            seen = name(first.state());
            // Another process, which tries while the first holds it.
            const pid_t other = fork();
            // The exit code carries the state. _exit also skips the destructor of the inherited
            // `first`, so the child cannot give up its parent's lock.
            if (other == 0) _exit(static_cast<int>(FolderLock(unlisted).state()));
            int status = 0;
            waitpid(other, &status, 0);
            // A child that did not exit normally yields -1, which matches no expected state.
            seen += " " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        }
        return seen + " " + name(FolderLock(unlisted).state());
    });
    const auto name = [](FolderLock::State state) { return std::to_string(static_cast<int>(state)); };
    using enum FolderLock::State;
    EXPECT_EQ(states, name(Held) + " " + name(Taken) + " " + name(Held)) << "held, taken by the other, held again";
}

}  // namespace
}  // namespace ombrevale
