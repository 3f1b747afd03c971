// A face-up slot (Mould): a turned card's face shown over its cell, in front of the board.
#pragma once

#include <QLabel>

class FaceSlot final : public QLabel {
public:
    explicit FaceSlot(QWidget* parent);

    // The face of image 1..55 in its picture for the board's cell size, unscaled from the slot's top-left corner
    // and cut at its edges, turned up at board cell cell; a screen reader hears the face's name.
    void Set_Face(const QPixmap& picture, int image, int cell);
    int Cell() const { return cell_; }
    int Image() const { return image_; }

protected:
    // Presses on a face-up card end here: the card cannot be picked again.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int cell_ = 0;
    int image_ = 0;
};
