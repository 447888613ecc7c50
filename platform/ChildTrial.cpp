/*
 * Forks a copy of the process, runs the step there and judges it by two pipes and the exit status.
 * The copy sends its verdict through one pipe, and its stderr goes into the other. The parent
 * gathers both until they close or the deadline passes, kills a copy that is late, and reaps it
 * before choosing the result. The error text is filled in whenever the result is not kSucceeded.
 */
#include "platform/ChildTrial.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace plat {
namespace {

constexpr size_t kKeptBytes = 2048; // of what the copy writes

void WriteAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        data += n;
        size -= size_t(n);
    }
}

// The first line of what the copy wrote, trimmed.
std::string FirstLine(const std::string& text)
{
    size_t start = text.find_first_not_of(" \r\n");
    if (start == std::string::npos)
        return "";
    size_t end = text.find_first_of("\r\n", start);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

} // namespace

TrialResult TryInChildProcess(const std::function<bool(std::string* error)>& step, int timeoutMs, std::string* error)
{
    // One pipe for the step's answer, one for what the copy writes on stderr.
    int answer[2], told[2];
    if (pipe2(answer, O_CLOEXEC) != 0) {
        *error = "no pipe for the trial";
        return TrialResult::kCrashed;
    }
    if (pipe2(told, O_CLOEXEC) != 0) {
        close(answer[0]);
        close(answer[1]);
        *error = "no pipe for the trial";
        return TrialResult::kCrashed;
    }
    pid_t pid = fork();
    if (pid == 0) {
        close(answer[0]);
        close(told[0]);
        dup2(told[1], STDERR_FILENO);
        // A crash ends the copy as the signal it is, whatever handlers the
        // process installed.
        for (int sig : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT}) {
            struct sigaction plain {};
            plain.sa_handler = SIG_DFL;
            sigaction(sig, &plain, nullptr);
        }
        std::string why;
        bool ok = step(&why);
        // The first byte is the verdict and the rest is the step's message, as in "Nbad header". A
        // step that returns thus leaves a reply of at least one byte.
        std::string reply = (ok ? "Y" : "N") + why;
        WriteAll(answer[1], reply.data(), reply.size());
        // No exit handlers, no flushing of the parent's buffers.
        _exit(0);
    }
    // While the parent held these write ends, the pipes would not report their end and the loop
    // below would run until the deadline.
    close(answer[1]);
    close(told[1]);
    if (pid < 0) {
        *error = std::string("no process for the trial: ") + std::strerror(errno);
        close(answer[0]);
        close(told[0]);
        return TrialResult::kCrashed;
    }

    std::string reply, stderrText;
    bool timedOut = false;
    // The deadline is fixed once on the steady clock, so output that keeps arriving does not
    // extend the wait, nor does a change of the system time.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    pollfd fds[2] = {{answer[0], POLLIN, 0}, {told[0], POLLIN, 0}};
    int open = 2;
    while (open > 0) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            timedOut = true;
            break;
        }
        int n = poll(fds, 2, int(left.count()));
        if (n < 0 && errno == EINTR)
            continue;
        // A poll that timed out returns 0, and the test at the top of the loop then ends the wait.
        if (n <= 0)
            continue;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            char buf[512];
            ssize_t got = read(fds[i].fd, buf, sizeof buf);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0) {
                close(fds[i].fd);
                // poll ignores a negative descriptor, so the closed pipe keeps its slot and the
                // index still tells which pipe is which.
                fds[i].fd = -1;
                --open;
                continue;
            }
            std::string& into = i == 0 ? reply : stderrText;
            into.append(buf, size_t(got));
            // Reading goes on past the kept bytes, so a copy that writes a lot does not block on a
            // full pipe.
            if (into.size() > kKeptBytes)
                into.resize(kKeptBytes);
        }
    }
    for (pollfd& p : fds)
        if (p.fd >= 0)
            close(p.fd);
    // The kill must come before waitpid, which would otherwise wait for a hung copy.
    if (timedOut)
        kill(pid, SIGKILL);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }

    if (timedOut) {
        *error = "did not finish within " + std::to_string(timeoutMs / 1000) + " s";
        return TrialResult::kCrashed;
    }
    // Status 0 is not enough: a library that calls exit(0) inside the step leaves the reply empty,
    // and that is reported as kCrashed with "ended with status 0".
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && !reply.empty()) {
        if (reply[0] == 'Y')
            return TrialResult::kSucceeded;
        *error = reply.substr(1);
        return TrialResult::kFailed;
    }
    std::string how = WIFSIGNALED(status) ? std::string("killed by signal ") + std::to_string(WTERMSIG(status)) +
                                                " (" + strsignal(WTERMSIG(status)) + ")"
                                          : "ended with status " + std::to_string(WEXITSTATUS(status));
    std::string line = FirstLine(stderrText);
    *error = line.empty() ? how : how + ": " + line;
    return TrialResult::kCrashed;
}

} // namespace plat
