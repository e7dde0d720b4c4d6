/*
 * Finds the desktop program, runs it as a child process and turns the way it ended into an exit
 * status of zel-cli. The search result becomes the first word of the argument list, followed by
 * the export switch, the data folder if one is set, and the caller's arguments. The parent then
 * waits for the child, and every failure it sees leaves through FileFailure.
 */
#include "cli/DesktopExport.h"

#include "cli/CliCommand.h"

#include "core/common/Text.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace zel::cli {

namespace {

// The error_code overload makes a missing or unreachable path count as "no program" where the
// other overload would throw.
bool IsProgram(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec) && ::access(path.c_str(), X_OK) == 0;
}

} // namespace

std::optional<std::filesystem::path> FindDesktopProgram() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const std::filesystem::path dir = self.parent_path();
        // For build/cli/zel-cli the candidates are build/cli/zel and build/gui/zel.
        for (const std::filesystem::path& candidate : {dir / "zel", dir.parent_path() / "gui" / "zel"})
            if (IsProgram(candidate))
                return candidate;
    }
    const char* path = std::getenv("PATH");
    std::string_view rest = path ? path : "";
    while (!rest.empty()) {
        // Without a further colon, substr(0, npos) takes all that remains and `rest` becomes
        // empty, which ends the loop.
        const std::size_t colon = rest.find(':');
        const std::string_view folder = rest.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        // An empty entry is the working folder, as the shell takes it.
        const std::filesystem::path candidate = std::filesystem::path(folder.empty() ? "." : folder) / "zel";
        if (IsProgram(candidate))
            return candidate;
    }
    return std::nullopt;
}

int RunDesktopExport(const std::vector<std::string>& arguments, const std::string& output) {
    const std::optional<std::filesystem::path> zel = FindDesktopProgram();
    if (!zel)
        return FileFailure(
            Concat({output, ": the PDF is drawn by the desktop program zel, which is neither beside "
                            "zel-cli, in its build tree nor on the PATH"}));
    std::vector<std::string> words = {zel->string(), "--export-pdf"};
    if (!DataFolder().empty())
        words.push_back(Concat({"--data-dir=", DataFolder().string()}));
    words.insert(words.end(), arguments.begin(), arguments.end());
    // The pointers lead into the strings of `words`, so `words` must not change from here on;
    // execv needs the closing null.
    std::vector<char*> argv;
    for (std::string& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);

    // Nothing buffered may be written twice, by the child as well.
    std::cout.flush();
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0)
        return FileFailure(Concat({zel->string(), ": cannot be started (", std::strerror(errno), ")"}));
    if (child == 0) {
        ::execv(zel->c_str(), argv.data());
        // Only async-signal-safe calls between fork and exit.
        static constexpr char kMessage[] = "zel-cli: zel could not be started\n";
        [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
        ::_exit(127);
    }
    int status = 0;
    // A signal can interrupt the wait without the child having ended, so EINTR waits again.
    while (::waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            return FileFailure(Concat({zel->string(), ": lost (", std::strerror(errno), ")"}));
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return kExitOk;
    // A failed execv shows up here as status 127.
    const std::string how = WIFEXITED(status)
                                ? Concat({"ended with status ", std::to_string(WEXITSTATUS(status))})
                                : std::string("was stopped by a signal");
    return FileFailure(Concat({output, ": zel ", how}));
}

} // namespace zel::cli
