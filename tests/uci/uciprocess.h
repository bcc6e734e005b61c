// quendal-uci as a child process on two pipes, as a chess program runs it.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

class UciProcess {
public:
    // Starts the engine; with clockticks > 0 its clock is the test clock, which advances
    // that many hundredths of a second at every reading.
    explicit UciProcess(int clockticks = 0) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        for (int fd : {in[0], in[1], out[0], out[1]})
            posix_spawn_file_actions_addclose(&actions, fd);
        std::vector<std::string> env;
        for (char** e = environ; *e; e++)
            if (std::strncmp(*e, "QUENDAL_TEST_CLOCK=", 19) != 0) env.push_back(*e);
        if (clockticks > 0) env.push_back("QUENDAL_TEST_CLOCK=" + std::to_string(clockticks));
        std::vector<char*> envp;
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        char* argv[] = {const_cast<char*>(QUENDAL_UCI), nullptr};
        if (posix_spawn(&pid_, QUENDAL_UCI, &actions, nullptr, argv, envp.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        close(out[1]);
        to_ = in[1];
        from_ = out[0];
        signal(SIGPIPE, SIG_IGN);
    }
    ~UciProcess() {
        CloseInput();
        if (pid_ > 0) {
            kill(pid_, SIGKILL); // harmless once it has ended
            waitpid(pid_, nullptr, 0);
        }
        if (from_ >= 0) close(from_);
    }

    void Send(const std::string& line) {
        std::string text = line + "\n";
        ASSERT_EQ(write(to_, text.data(), text.size()), ssize_t(text.size())) << line;
    }
    // Sends bytes as they are, without a newline.
    void SendRaw(const std::string& bytes) {
        ASSERT_EQ(write(to_, bytes.data(), bytes.size()), ssize_t(bytes.size()));
    }
    pid_t Pid() const { return pid_; }
    void CloseInput() {
        if (to_ >= 0) close(to_);
        to_ = -1;
    }

    // The next line; "<eof>" when the engine closed its output, "<hung>" when nothing came
    // for a long while (a guard against a test that would wait for ever, not a time limit).
    std::string Read() {
        size_t end;
        while ((end = buffer_.find('\n')) == std::string::npos) {
            pollfd p = {from_, POLLIN, 0};
            if (poll(&p, 1, 60000) <= 0) return "<hung>";
            char chunk[4096];
            ssize_t n = read(from_, chunk, sizeof chunk);
            if (n <= 0) return "<eof>";
            buffer_.append(chunk, size_t(n));
        }
        std::string line = buffer_.substr(0, end);
        buffer_.erase(0, end + 1);
        transcript_.push_back(line);
        return line;
    }
    // Every line up to the first that begins with prefix; that line last.
    std::vector<std::string> ReadUntil(const std::string& prefix) {
        std::vector<std::string> lines;
        for (;;) {
            std::string line = Read();
            lines.push_back(line);
            if (line.rfind(prefix, 0) == 0 || line == "<eof>" || line == "<hung>") return lines;
        }
    }
    // Sends a line, then isready, and answers what came before readyok.
    std::vector<std::string> Ask(const std::string& line) {
        Send(line);
        Send("isready");
        std::vector<std::string> lines = ReadUntil("readyok");
        EXPECT_EQ(lines.back(), "readyok") << "after " << line;
        lines.pop_back();
        return lines;
    }
    // The exit status once the engine has ended (-1 if it did not end normally).
    int Wait() {
        int status = 0;
        if (waitpid(pid_, &status, 0) != pid_) return -1;
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Transcript() const {
        std::string all;
        for (const std::string& line : transcript_) all += line + "\n";
        return all;
    }

private:
    pid_t pid_ = -1;
    int to_ = -1, from_ = -1;
    std::string buffer_;
    std::vector<std::string> transcript_;
};

inline std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// The word after key in line, "" when there is none.
inline std::string WordAfter(const std::string& line, const std::string& key) {
    std::vector<std::string> w = Words(line);
    for (size_t i = 0; i + 1 < w.size(); i++)
        if (w[i] == key) return w[i + 1];
    return "";
}

// Whether one of lines is an "info string" that contains part.
inline bool HasInfoString(const std::vector<std::string>& lines, const std::string& part) {
    for (const std::string& line : lines)
        if (line.rfind("info string ", 0) == 0 && line.find(part) != std::string::npos) return true;
    return false;
}

// The legal moves in the engine's current position, from `go perft 1`.
inline std::set<std::string> LegalMoves(UciProcess& engine) {
    engine.Send("go perft 1");
    std::set<std::string> moves;
    for (const std::string& line : engine.ReadUntil("Nodes searched:")) {
        size_t colon = line.find(": ");
        if (colon != std::string::npos && line.rfind("Nodes", 0) != 0)
            moves.insert(line.substr(0, colon));
    }
    return moves;
}
