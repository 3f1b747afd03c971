// The main window's menu bar, whole on a screen of any pixel density.
#pragma once

#include <QMenuBar>

// At a scale such as 1.5 a bar 19 points high ends halfway through a device pixel: everything below it, the
// board's lines included, then lies between pixels and is cut or smeared, and the style's line under the bar
// misses a pixel at the end of every item and leaves a pale row above the board. This bar is as high as it
// would be, raised to the next height that is a whole number of device pixels, and draws its line across the
// whole width on its last device pixels. At 100 % and 200 % its height and picture are the plain bar's. Right to
// left, its width hint counts every title, as it does left to right.
class TesselMenuBar final : public QMenuBar {
public:
    explicit TesselMenuBar(QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The smallest height from points up that ends on a whole device pixel at this ratio; points itself when
// none does within a few points.
int Whole_Pixel_Height(int points, qreal devicePixelRatio);
