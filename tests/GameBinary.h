#pragma once
// The real game binary as a child process: its arguments, its standard
// input fed from a pipe, its standard output and error gathered, its end
// awaited with a deadline, so a test can see exit statuses, signals and
// what two processes do to one store.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

namespace lumora::testing {

class GameBinary {
public:
    struct Options {
        std::vector<std::string> env;     // NAME=VALUE added to the test's environment
        std::vector<std::string> prefix;  // runs `prefix... lumora args...` (setpriv, for one)
    };

    explicit GameBinary(std::vector<std::string> args, const Options& options = {}) {
        // Writing to a program that has ended must fail the test, not end it.
        ::signal(SIGPIPE, SIG_IGN);
        std::vector<std::string> argv = options.prefix;
        argv.push_back(LUMORA_GAME_BINARY);
        argv.insert(argv.end(), args.begin(), args.end());
        int in[2], out[2], err[2];
        if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(in[0], STDIN_FILENO);
            ::dup2(out[1], STDOUT_FILENO);
            ::dup2(err[1], STDERR_FILENO);
            for (const std::string& e : options.env) ::putenv(const_cast<char*>(e.c_str()));
            std::vector<char*> raw;
            for (std::string& a : argv) raw.push_back(a.data());
            raw.push_back(nullptr);
            ::execvp(raw[0], raw.data());
            ::_exit(127);
        }
        ::close(in[0]);
        ::close(out[1]);
        ::close(err[1]);
        in_ = in[1];
        out_ = out[0];
        err_ = err[0];
        ::fcntl(out_, F_SETFL, O_NONBLOCK);
        ::fcntl(err_, F_SETFL, O_NONBLOCK);
    }
    ~GameBinary() {
        if (pid_ > 0 && !status_) {
            ::kill(pid_, SIGKILL);
            Wait(10);
        }
        for (const int fd : {in_, out_, err_}) {
            if (fd >= 0) ::close(fd);
        }
    }
    GameBinary(const GameBinary&) = delete;
    GameBinary& operator=(const GameBinary&) = delete;

    pid_t pid() const { return pid_; }

    bool Send(const std::string& lines) {
        std::size_t written = 0;
        while (written < lines.size()) {
            const ssize_t n = ::write(in_, lines.data() + written, lines.size() - written);
            if (n <= 0) return false;
            written += static_cast<std::size_t>(n);
        }
        return true;
    }
    void CloseInput() {
        if (in_ >= 0) ::close(in_);
        in_ = -1;
    }

    // Waits until standard output holds `count` lines, at most `seconds`.
    bool AwaitLines(std::size_t count, double seconds = 30) {
        const double until = Now() + seconds;
        while (Lines(out()) < count && Now() < until) {
            Drain(20);
            if (status_ || Exited()) {
                Drain(0);
                break;
            }
        }
        return Lines(out()) >= count;
    }

    // Sends one query and returns its answer, "" if none came in time.
    std::string Ask(const std::string& query, double seconds = 30) {
        if (!Send(query + "\n")) return {};
        const double until = Now() + seconds;
        for (;;) {
            const std::size_t newline = out_text_.find('\n', taken_);
            if (newline != std::string::npos) {
                std::string line = out_text_.substr(taken_, newline - taken_);
                taken_ = newline + 1;
                return line;
            }
            if (Now() >= until) return {};
            const bool ended = status_ || Exited();
            Drain(ended ? 0 : 20);
            if (ended && out_text_.find('\n', taken_) == std::string::npos) return {};
        }
    }

    // The exit status once the program has ended, within `seconds`: the
    // status of exit(), or 128 + the signal that killed it.
    std::optional<int> Wait(double seconds = 30) {
        const double until = Now() + seconds;
        while (!status_ && Now() < until) {
            Drain(20);
            Exited();
        }
        Drain(0);
        return status_;
    }

    // Whether a signal ended it, rather than its own exit.
    bool killed() const { return killed_; }
    const std::string& out() const { return out_text_; }
    const std::string& err() const { return err_text_; }

    static std::size_t Lines(const std::string& text) {
        std::size_t n = 0;
        for (const char c : text) n += c == '\n';
        return n;
    }

private:
    static double Now() {
        timespec t{};
        ::clock_gettime(CLOCK_MONOTONIC, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    }
    bool Exited() {
        int status = 0;
        if (status_ || ::waitpid(pid_, &status, WNOHANG) != pid_) return status_.has_value();
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        killed_ = WIFSIGNALED(status);
        return true;
    }
    void Drain(int waitMs) {
        pollfd fds[2] = {{out_, POLLIN, 0}, {err_, POLLIN, 0}};
        ::poll(fds, 2, waitMs);
        char chunk[4096];
        for (;;) {
            const ssize_t n = ::read(out_, chunk, sizeof chunk);
            if (n <= 0) break;
            out_text_.append(chunk, static_cast<std::size_t>(n));
        }
        for (;;) {
            const ssize_t n = ::read(err_, chunk, sizeof chunk);
            if (n <= 0) break;
            err_text_.append(chunk, static_cast<std::size_t>(n));
        }
    }

    pid_t pid_ = -1;
    int in_ = -1, out_ = -1, err_ = -1;
    std::optional<int> status_;
    bool killed_ = false;
    std::string out_text_, err_text_;
    std::size_t taken_ = 0;
};

}  // namespace lumora::testing
