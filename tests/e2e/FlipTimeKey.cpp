// Prints the access key of a Flip Time item, given its seconds ("0.5"), for the scripts that choose it by its key.
#include <cstdio>
#include <cstdlib>

#include "core/FlipTimes.h"

int main(int argc, char** argv) {
    const int item = argc == 2 ? Flip_Time_Item(std::strtod(argv[1], nullptr)) : 0;
    if (item == 0) {
        std::fprintf(stderr, "usage: flip_time_key <seconds of a Flip Time item>\n");
        return 2;
    }
    std::printf("%c\n", Flip_Time_Key(item));
    return 0;
}
