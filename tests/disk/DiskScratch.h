// A scratch folder on the real disk for one test, removed with everything in it afterwards, and helpers to plant
// and look at what it holds.
#pragma once

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <system_error>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

struct DiskScratch {
    DiskScratch() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tessel-disk-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::system_error(errno, std::generic_category(), "mkdtemp");
        folder = pattern;
    }
    ~DiskScratch() {
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }
    DiskScratch(const DiskScratch&) = delete;
    DiskScratch& operator=(const DiskScratch&) = delete;

    static void Put(const std::filesystem::path& p, const std::string& bytes, mode_t mode = 0644) {
        std::ofstream(p, std::ios::binary) << bytes;
        ::chmod(p.c_str(), mode);
    }
    static std::string Bytes(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The names in the folder, sorted, separated by blanks.
    std::string Names() const {
        std::string out;
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
        for (const std::string& name : names) out += (out.empty() ? "" : " ") + name;
        return out;
    }

    std::filesystem::path folder;
};

// The id of a process that has just ended: no process has it now.
inline pid_t Dead_Pid() {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(0);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return pid;
}
