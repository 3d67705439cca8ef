/*
 * Runs a check under ordinary file permissions even when the tests themselves run as root. Files
 * are first handed to the chosen user; a forked child then takes on that user's identity, runs the
 * check and sends its answer back through a pipe. Ask unavailable() first, since the other two
 * methods throw when there is no such user.
 */
#include "support/plain_user.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>

namespace ombrevale {
namespace {

namespace fs = std::filesystem;

constexpr const char* stand_in = "nobody";

struct User {
    uid_t uid;
    gid_t gid;
};

std::optional<User> plainUser() {
    if (::geteuid() != 0) return User{::geteuid(), ::getegid()};
    const passwd* entry = ::getpwnam(stand_in);
    // An entry with uid 0 would be root again, so it counts as no user at all.
    if (!entry || entry->pw_uid == 0) return std::nullopt;
    return User{entry->pw_uid, entry->pw_gid};
}

}  // namespace

std::string PlainUser::unavailable() {
    return plainUser() ? "" : "the tests run as root, and this machine has no user \"nobody\" to run as instead";
}

void PlainUser::handOver(const std::string& folder) {
    const User user = plainUser().value();
    std::error_code ignored;
    ::lchown(folder.c_str(), user.uid, user.gid);
    // The error code keeps a folder that cannot be opened from throwing here. Inside, lchown
    // changes a symbolic link itself and not its target.
    for (const auto& entry : fs::recursive_directory_iterator(folder, ignored)) {
        ::lchown(entry.path().c_str(), user.uid, user.gid);
    }
    // Temporary folders are made for their owner alone.
    const fs::path temporary = fs::temp_directory_path();
    // For a folder /tmp/a/b with /tmp as the temporary directory, only /tmp/a is opened up; the
    // loop stops before /tmp.
    for (fs::path above = fs::path(folder).parent_path();
         above.string().starts_with(temporary.string()) && above != temporary; above = above.parent_path()) {
        struct stat status {};
        if (::stat(above.c_str(), &status) == 0) ::chmod(above.c_str(), (status.st_mode & 07777) | S_IXOTH);
    }
}

std::optional<std::string> PlainUser::run(const std::function<std::string()>& check) {
    const User user = plainUser().value();
    std::array<int, 2> answer{};
    if (::pipe(answer.data()) != 0) return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(answer[0]);
        // The order matters: once setuid has given up root, the process may no longer change its
        // groups.
        const bool became =
            ::geteuid() != 0 || (::setgroups(0, nullptr) == 0 && ::setgid(user.gid) == 0 && ::setuid(user.uid) == 0);
        std::string said = "could not become the plain user";
        // An exception must not leave this block, or the child would go on running the test
        // program beside its parent.
        try {
            if (became) said = check();
        } catch (const std::exception& failure) {
            said = std::string("the check threw: ") + failure.what();
        }
        const ssize_t written = ::write(answer[1], said.data(), said.size());
        // _exit skips the exit handlers and the flushing of buffers copied from the parent. The
        // code is 0 only if the whole answer was written.
        _exit(written == static_cast<ssize_t>(said.size()) ? 0 : 1);
    }
    ::close(answer[1]);
    std::string said;
    std::array<char, 4096> block{};
    // The pipe is drained before the wait, because a child with an answer larger than the pipe
    // holds would block in its write and never end. If the fork failed, no writer is left and this
    // ends at once.
    for (ssize_t count; (count = ::read(answer[0], block.data(), block.size())) > 0;) said.append(block.data(), count);
    ::close(answer[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return said;
}

}  // namespace ombrevale
