// Which pixels of an image an outline covers by more than half: crisp shapes for a 16-colour picture.
#pragma once

#include <QPainterPath>
#include <QSize>

#include <vector>

class PixelMask {
public:
    PixelMask(const QPainterPath& path, QSize size);

    bool at(int x, int y) const {
        return x >= 0 && y >= 0 && x < size_.width() && y < size_.height() && bits_[y * size_.width() + x];
    }
    void set(int x, int y, bool on) { bits_[y * size_.width() + x] = on; }
    QSize size() const { return size_; }

private:
    QSize size_;
    std::vector<bool> bits_;
};
