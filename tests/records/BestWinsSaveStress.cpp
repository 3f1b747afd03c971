// Two games saving tessel.dat at the same moments while a third starts over and over: every start reads a
// whole table of one save, never an empty or mixed file, and every save lands whole or fails leaving nothing.
// Usage: best_wins_save_stress [rounds]   (1000 by default; exit status 0 when nothing went wrong)
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <new>
#include <optional>
#include <string>
#include <system_error>

#include <pthread.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "records/BestWinsDiskFile.h"
#include "records/BestWinsFile.h"
#include "records/BestWinsRules.h"
#include "records/BestWinsTable.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWriters = 2;

// The table writer w (1 or 2; 0 is the file found at the start) saves in round r. Every item tells
// both, so a file put together from two saves cannot pass for either; the long names make each
// save a few kilobytes, so a torn write has room to show.
BestWinsTable Table(int writer, int round) {
    BestWinsTable table;
    const std::string tag = "writer " + std::to_string(writer) + " round " + std::to_string(round) + " ";
    for (int i = 1; i <= 3; ++i) table.BestName[i] = tag + std::string(1000, static_cast<char>('a' + writer * 3 + i));
    table.BestScore[1] = static_cast<std::uint8_t>(writer);
    table.BestScore[2] = static_cast<std::uint8_t>(round % 256);
    table.BestScore[3] = static_cast<std::uint8_t>(round / 256);
    return table;
}

// The writer and round whose save these bytes are, byte for byte; nothing for anything else.
struct Save {
    int writer;
    int round;
};
std::optional<Save> Whose(const std::string& bytes, int rounds) {
    BestWinsTable table;
    Parse_Best_Wins(bytes, table);
    const Save s{table.BestScore[1], table.BestScore[2] + 256 * table.BestScore[3]};
    if (s.writer > kWriters || s.round > rounds || (s.writer == 0) != (s.round == 0)) return std::nullopt;
    if (Format_Best_Wins(Table(s.writer, s.round)) != bytes) return std::nullopt;
    return s;
}

// Shared by the processes, in memory mapped before they fork.
struct Shared {
    pthread_barrier_t start;  // the two writers begin each round's save together
    pthread_barrier_t done;   // ...and both have finished it
    std::atomic<bool> writersDone{false};
    std::atomic<int> landed[kWriters + 1]{};
    std::atomic<int> failed[kWriters + 1]{};
    std::atomic<int> landedThisRound{0};
    std::atomic<int> lastRoundLanded{0};
    std::atomic<int> roundsNotWhole{0};  // a round after which the file was not whole, or not of that round
    std::atomic<long> reads{0};
    std::atomic<long> readsMissing{0};
    std::atomic<long> readsMixed{0};
    std::atomic<long> readsOf[kWriters + 1]{};
};

void Writer(Shared& shared, const fs::path& file, int writer, int rounds) {
    BestWinsDiskFile disk(file);  // one game's file, kept for the whole run as the game keeps it
    for (int round = 1; round <= rounds; ++round) {
        pthread_barrier_wait(&shared.start);
        const bool ok = Save_Best_Wins(Table(writer, round), disk);
        (ok ? shared.landed : shared.failed)[writer]++;
        if (ok) {
            shared.landedThisRound++;
            shared.lastRoundLanded = round;
        }
        pthread_barrier_wait(&shared.done);
        if (writer != 1) continue;
        // Both saves of the round are over: the file is whole, and one of them unless both failed.
        // The other writer waits at the next start until this is done.
        BestWinsDiskFile look(file);
        const std::optional<std::string> bytes = look.Read();
        const std::optional<Save> s = bytes ? Whose(*bytes, rounds) : std::nullopt;
        if (!s || (shared.landedThisRound > 0 && s->round != round)) shared.roundsNotWhole++;
        shared.landedThisRound = 0;
    }
}

// A game starting again and again: each start reads the file afresh.
void Reader(Shared& shared, const fs::path& file, int rounds) {
    while (!shared.writersDone) {
        BestWinsDiskFile disk(file);
        const std::optional<std::string> bytes = disk.Read();
        shared.reads++;
        if (!bytes) {
            shared.readsMissing++;
        } else if (const std::optional<Save> s = Whose(*bytes, rounds)) {
            shared.readsOf[s->writer]++;
        } else {
            shared.readsMixed++;
        }
    }
}

pid_t Start(const std::function<void()>& body) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        body();
        std::_Exit(0);
    }
    return pid;
}

}  // namespace

int main(int argc, char* argv[]) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 1000;
    if (rounds < 1 || rounds >= 65536) {
        std::fprintf(stderr, "rounds must be 1..65535\n");
        return 2;
    }
    std::string pattern = (fs::temp_directory_path() / "tessel-stress-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::perror("mkdtemp");
        return 2;
    }
    const fs::path folder = pattern;
    const fs::path file = folder / "tessel.dat";

    void* memory = ::mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
        std::perror("mmap");
        return 2;
    }
    auto* shared = new (memory) Shared;
    pthread_barrierattr_t attr;
    pthread_barrierattr_init(&attr);
    pthread_barrierattr_setpshared(&attr, PTHREAD_PROCESS_SHARED);
    pthread_barrier_init(&shared->start, &attr, kWriters);
    pthread_barrier_init(&shared->done, &attr, kWriters);

    {
        BestWinsDiskFile first(file);
        if (!Save_Best_Wins(Table(0, 0), first)) {
            std::fprintf(stderr, "cannot write the first file in %s\n", folder.c_str());
            return 2;
        }
    }

    const auto begin = std::chrono::steady_clock::now();
    const pid_t reader = Start([&] { Reader(*shared, file, rounds); });
    pid_t writers[kWriters];
    for (int w = 1; w <= kWriters; ++w) writers[w - 1] = Start([&, w] { Writer(*shared, file, w, rounds); });
    int crashed = 0;
    for (pid_t pid : writers) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) crashed++;
    }
    shared->writersDone = true;
    int status = 0;
    ::waitpid(reader, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) crashed++;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();

    // What stays behind: tessel.dat alone, holding the last save that landed.
    int leftOver = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path() != file) {
            std::printf("left behind: %s\n", entry.path().filename().c_str());
            leftOver++;
        }
    }
    BestWinsDiskFile last(file);
    const std::optional<std::string> bytes = last.Read();
    const std::optional<Save> final = bytes ? Whose(*bytes, rounds) : std::nullopt;
    const bool finalIsLast = final && final->round == shared->lastRoundLanded;
    std::error_code error;
    fs::remove_all(folder, error);

    std::printf("%d rounds of two saves at once in %.1f s\n", rounds, seconds);
    for (int w = 1; w <= kWriters; ++w) {
        std::printf("writer %d: %d saves landed, %d failed\n", w, shared->landed[w].load(), shared->failed[w].load());
    }
    std::printf("rounds whose file was not whole or not of that round: %d\n", shared->roundsNotWhole.load());
    std::printf("reads: %ld (start file %ld, writer 1 %ld, writer 2 %ld); missing or empty %ld, mixed or cut %ld\n",
                shared->reads.load(), shared->readsOf[0].load(), shared->readsOf[1].load(), shared->readsOf[2].load(),
                shared->readsMissing.load(), shared->readsMixed.load());
    std::printf("files left behind: %d; final file %s\n", leftOver,
                finalIsLast ? "is the last save" : "is NOT the last save that landed");

    const bool clean = crashed == 0 && shared->roundsNotWhole == 0 && shared->readsMissing == 0 &&
                       shared->readsMixed == 0 && leftOver == 0 && finalIsLast &&
                       shared->landed[1] + shared->failed[1] == rounds && shared->landed[2] + shared->failed[2] == rounds;
    std::printf("%s\n", clean ? "PASS" : "FAIL");
    return clean ? 0 : 1;
}
