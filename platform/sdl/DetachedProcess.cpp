#include "platform/sdl/DetachedProcess.h"

#include <fcntl.h>
#include <linux/close_range.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace platform {

namespace {

// Runs in the grandchild: never returns. An exec failure is reported through the pipe, whose
// write end closes by itself once the exec succeeds.
[[noreturn]] void execOrReport(const std::vector<std::string>& arguments, int reportFd) {
    std::vector<char*> argv;
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // The game's own files (the settings database, the sound device) stay with the game.
    close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
    execvp(argv[0], argv.data());
    const int error = errno;
    [[maybe_unused]] const auto written = write(reportFd, &error, sizeof error);
    _exit(127);
}

}  // namespace

bool startDetached(const std::vector<std::string>& arguments) {
    if (arguments.empty())
        return false;
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0)
        return false;
    // Two forks: the middle child exits at once and is reaped here, so the program is adopted
    // by init and never left a zombie of the game.
    const pid_t child = fork();
    if (child < 0) {
        close(report[0]);
        close(report[1]);
        return false;
    }
    if (child == 0) {
        close(report[0]);
        setsid();
        const pid_t grandchild = fork();
        if (grandchild == 0)
            execOrReport(arguments, report[1]);
        _exit(grandchild < 0 ? 1 : 0);
    }
    close(report[1]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int execError = 0;
    ssize_t got;
    while ((got = read(report[0], &execError, sizeof execError)) < 0 && errno == EINTR) {
    }
    close(report[0]);
    const bool forked = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return forked && got == 0;
}

bool programOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    if (!path)
        return false;
    std::istringstream folders(path);
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        const auto candidate = std::filesystem::path(folder.empty() ? "." : folder) / name;
        if (access(candidate.c_str(), X_OK) == 0)
            return true;
    }
    return false;
}

}  // namespace platform
