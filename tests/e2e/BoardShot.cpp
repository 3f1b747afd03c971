// Reads the board of a game window off a screenshot, for the Wayland tests, where no program may read the screen
// but the compositor's own screenshot tool (grim). The picture comes on standard input as a binary PPM
// (grim -t ppm -g "X,Y WxH" -), of the whole screen or a part of it; X and Y below count in that picture.
//
// Usage:
//   board_shot cells X Y COLS ROWS [CELL]   one line per row, a letter per cell: f face, t taken, c covered; X
//                                    and Y are the board's inner top-left corner, cells are CELL pixels (28 unless
//                                    told)
//   board_shot faces X Y COLS ROWS [CELL]   the same, with each face's f followed by a short hash of the middle of
//                                    its picture (f3a9c1e07), so that two cards showing one face read alike
//   board_shot grid X Y W H          where the board lies within that rectangle, found by the black lines that
//                                    begin every cell at any size: "board X Y CELL COLS ROWS", X and Y its inner
//                                    top-left corner; "no board" (and exit status 1) where no grid shows
//   board_shot reds X Y W H          the number of pure red pixels in that rectangle
//   board_shot colours X Y W H       how many colours the rectangle holds, and how many of them lie outside the
//                                    16 colours faces are drawn in ("colours 4 foreign 0"): a face drawn for the
//                                    screen's own pixels has none, one scaled by the compositor many
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "CellLooks.h"

namespace {

class Picture {
public:
    // Empty on success, else why not.
    std::string Read(std::FILE* in) {
        char magic[3] = {};
        int maxval = 0;
        if (std::fscanf(in, "%2s %d %d %d", magic, &width_, &height_, &maxval) != 4 || std::string(magic) != "P6" ||
            maxval != 255 || width_ <= 0 || height_ <= 0) {
            return "not a binary PPM of 8-bit colours";
        }
        std::fgetc(in);  // the one white space after the header
        bytes_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 3);
        if (std::fread(bytes_.data(), 1, bytes_.size(), in) != bytes_.size()) return "the picture ends early";
        return {};
    }

    // Outside the picture reads as black, which no look of the board has in a cell's middle.
    std::uint32_t Pixel(int x, int y) const {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + x) * 3;
        return (std::uint32_t{bytes_[i]} << 16) | (std::uint32_t{bytes_[i + 1]} << 8) | bytes_[i + 2];
    }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<unsigned char> bytes_;
};

// The picture seen from the board's corner.
struct Board {
    const Picture& picture;
    int x;
    int y;
    std::uint32_t Pixel(int i, int j) const { return picture.Pixel(x + i, y + j); }
};

bool Is_Vga(std::uint32_t colour) {
    static constexpr std::uint32_t kVga[] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                             0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                             0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    for (const std::uint32_t vga : kVga) {
        if (colour == vga) return true;
    }
    return false;
}

// The black lines met along one line of pixels: evenly spaced runs, each narrower than a quarter of the spacing
// (a line along the scan, or text, is not a grid).
struct Lines {
    int first = 0;
    int pitch = 0;
    int count = 0;
    auto operator<=>(const Lines&) const = default;
};

// pixel(i) for i in [0, n): the grid met along that line, if the runs of black make one.
template <class Pixel>
std::optional<Lines> Grid_Lines(int n, Pixel pixel) {
    std::vector<std::pair<int, int>> runs;  // start, length
    for (int i = 0; i < n; ++i) {
        if (pixel(i) != 0x000000) continue;
        const int start = i;
        while (i < n && pixel(i) == 0x000000) ++i;
        runs.emplace_back(start, i - start);
    }
    if (runs.size() < 2) return std::nullopt;
    const int pitch = runs[1].first - runs[0].first;
    for (std::size_t k = 0; k < runs.size(); ++k) {
        if (runs[k].second * 4 > pitch) return std::nullopt;
        if (k > 0 && runs[k].first - runs[k - 1].first != pitch) return std::nullopt;
    }
    return Lines{runs[0].first, pitch, static_cast<int>(runs.size())};
}

// The grid most lines of the rectangle meet, scanning rows (across) or columns (down); lines through a row of
// lines, text or the status row meet another or none.
std::optional<Lines> Most_Met(const Picture& picture, int x, int y, int w, int h, bool across) {
    std::map<Lines, int> met;
    for (int k = 0; k < (across ? h : w); ++k) {
        const auto lines = across ? Grid_Lines(w, [&](int i) { return picture.Pixel(x + i, y + k); })
                                  : Grid_Lines(h, [&](int i) { return picture.Pixel(x + k, y + i); });
        if (lines) ++met[*lines];
    }
    if (met.empty()) return std::nullopt;
    return std::max_element(met.begin(), met.end(), [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

int Usage(const char* name) {
    std::fprintf(stderr,
                 "usage: %s cells|faces X Y COLS ROWS [CELL] | reds|colours|grid X Y W H   (a PPM on standard input)\n",
                 name);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    const bool board = mode == "cells" || mode == "faces";
    const bool area = mode == "reds" || mode == "colours" || mode == "grid";
    if (!(board && (argc == 6 || argc == 7)) && !(area && argc == 6)) return Usage(argv[0]);
    Picture picture;
    if (const std::string why = picture.Read(stdin); !why.empty()) {
        std::fprintf(stderr, "board_shot: %s\n", why.c_str());
        return 2;
    }
    const int x = std::atoi(argv[2]);
    const int y = std::atoi(argv[3]);
    if (board) {
        const Board corner{picture, x, y};
        const int cols = std::atoi(argv[4]);
        const int rows = std::atoi(argv[5]);
        const int cell = argc == 7 ? std::atoi(argv[6]) : cell_looks::kCell;
        for (int row = 1; row <= rows; ++row) {
            std::printf("%s\n", cell_looks::Row_Text(corner, row, cols, mode == "faces", cell).c_str());
        }
        return 0;
    }
    const int w = std::atoi(argv[4]);
    const int h = std::atoi(argv[5]);
    if (mode == "grid") {
        const auto across = Most_Met(picture, x, y, w, h, true);
        const auto down = Most_Met(picture, x, y, w, h, false);
        // Square cells: the same spacing both ways.
        if (!across || !down || across->pitch != down->pitch) {
            std::printf("no board\n");
            return 1;
        }
        std::printf("board %d %d %d %d %d\n", x + across->first, y + down->first, across->pitch, across->count,
                    down->count);
        return 0;
    }
    int reds = 0;
    std::set<std::uint32_t> colours;
    for (int j = y; j < y + h; ++j) {
        for (int i = x; i < x + w; ++i) {
            const std::uint32_t pixel = picture.Pixel(i, j);
            reds += pixel == 0xFF0000;
            colours.insert(pixel);
        }
    }
    if (mode == "reds") {
        std::printf("%d\n", reds);
        return 0;
    }
    std::size_t foreign = 0;
    for (const std::uint32_t colour : colours) foreign += Is_Vga(colour) ? 0 : 1;
    std::printf("colours %zu foreign %zu\n", colours.size(), foreign);
    return 0;
}
