// Writes the damaged tessel.dat files of the Best Wins tests into a folder, one file each, as fuzzing seeds.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "testkit/BestWinsDamagedFiles.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (const DamagedBestWinsFile& f : Damaged_Best_Wins_Files()) {
        const std::filesystem::path path = folder / (std::string("damaged-") + f.name);
        std::ofstream out(path, std::ios::binary);
        out.write(f.bytes.data(), static_cast<std::streamsize>(f.bytes.size()));
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
