// The card faces and the program icon as the program finds them among its resources.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QString>

#include <array>
#include <vector>

#include "assets/Assets.h"
#include "assets/CardFace.h"
#include "assets/IconSides.h"

namespace {


constexpr std::array<QRgb, 16> kVga{0xff000000, 0xff800000, 0xff008000, 0xff808000, 0xff000080, 0xff800080,
                                    0xff008080, 0xffc0c0c0, 0xff808080, 0xffff0000, 0xff00ff00, 0xffffff00,
                                    0xff0000ff, 0xffff00ff, 0xff00ffff, 0xffffffff};

QString Double_Face_Resource(int image) {
    QString path = Face_Resource(image);
    return path.insert(path.size() - 4, "@2x");
}

QImage Load(const QString& path) {
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

int Face_Side(int image) { return image == 11 ? 27 : 28; }

QSet<QRgb> Opaque_Colours(const QImage& img) {
    QSet<QRgb> colours;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) != 0) colours.insert(img.pixel(x, y));
    return colours;
}

bool Fully_Opaque(const QImage& img) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) != 255) return false;
    return true;
}

// How many pixels of the small picture appear in the matching 2 x 2 block of the large one.
int Agreement(const QImage& small, const QImage& large) {
    int same = 0;
    for (int y = 0; y < small.height(); ++y) {
        for (int x = 0; x < small.width(); ++x) {
            const QRgb c = small.pixel(x, y);
            if (large.pixel(2 * x, 2 * y) == c || large.pixel(2 * x + 1, 2 * y) == c ||
                large.pixel(2 * x, 2 * y + 1) == c || large.pixel(2 * x + 1, 2 * y + 1) == c)
                ++same;
        }
    }
    return same;
}

class FacePictures : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        for (int image = 1; image <= kCardFaceCount; ++image) {
            single_.push_back(Load(Face_Resource(image)));
            twice_.push_back(Load(Double_Face_Resource(image)));
        }
    }
    static const QImage& Single(int image) { return single_[static_cast<size_t>(image - 1)]; }
    static const QImage& Twice(int image) { return twice_[static_cast<size_t>(image - 1)]; }

private:
    static inline std::vector<QImage> single_;
    static inline std::vector<QImage> twice_;
};

// Rule: each face is an opaque 16-colour VGA picture of 28 x 28 pixels (face 11: 27 x 27), its double 56 x 56 (54 x 54).
TEST_F(FacePictures, EveryFaceHasItsSizeInTheSixteenVgaColours) {
    const QSet<QRgb> vga(kVga.begin(), kVga.end());
    for (int image = 1; image <= kCardFaceCount; ++image) {
        SCOPED_TRACE(Face_Resource(image).toStdString());
        for (const QImage* img : {&Single(image), &Twice(image)}) {
            ASSERT_FALSE(img->isNull());
            const int side = Face_Side(image) * (img == &Twice(image) ? 2 : 1);
            EXPECT_EQ(img->size(), QSize(side, side));
            EXPECT_TRUE(Fully_Opaque(*img));
            const QSet<QRgb> colours = Opaque_Colours(*img);
            EXPECT_LE(colours.size(), 16);
            EXPECT_TRUE(vga.contains(colours)) << "a colour outside the VGA palette";
        }
    }
}

// Rule: no two faces show the same picture, at either size.
TEST_F(FacePictures, NoTwoFacesAreAlike) {
    for (int a = 1; a <= kCardFaceCount; ++a) {
        for (int b = a + 1; b <= kCardFaceCount; ++b) {
            EXPECT_NE(Single(a), Single(b)) << "faces " << a << " and " << b;
            EXPECT_NE(Twice(a), Twice(b)) << "double faces " << a << " and " << b;
        }
    }
}

// Rule: a double-size face shows the same face as its 1x file, drawn anew rather than made of doubled pixels.
TEST_F(FacePictures, DoubleSizeShowsTheSameFaceDrawnAtThatSize) {
    for (int image = 1; image <= kCardFaceCount; ++image) {
        SCOPED_TRACE(image);
        const QImage doubled = Single(image).scaled(Single(image).size() * 2);
        EXPECT_NE(Twice(image), doubled) << "only the 1x pixels doubled";
        const int own = Agreement(Single(image), Twice(image));
        for (int other = 1; other <= kCardFaceCount; ++other) {
            if (other == image || Face_Side(other) != Face_Side(image)) continue;
            EXPECT_GT(own, Agreement(Single(other), Twice(image))) << "looks more like face " << other;
        }
    }
}

// Rule: at every pixel ratio a face keeps its size in points and is drawn in whole VGA pixels, never a blurred
// scaling: the committed pictures at 1 and 2, the face drawn for the screen's own pixels in between and beyond.
TEST_F(FacePictures, EveryPixelRatioGetsACrispFaceOfItsSizeInPoints) {
    const QSet<QRgb> vga(kVga.begin(), kVga.end());
    struct Case {
        qreal ratio;
        int side28, side27;  // pixels of a face, and of face 11
    };
    for (const Case& c : {Case{1.0, 28, 27}, Case{1.25, 35, 34}, Case{1.5, 42, 41}, Case{2.0, 56, 54}, Case{3.0, 84, 81}}) {
        for (int image : {1, 11, 30, kCardFaceCount}) {
            SCOPED_TRACE(testing::Message() << "ratio " << c.ratio << ", face " << image);
            const QPixmap pixmap = Face_Pixmap(image, c.ratio);
            const int side = image == 11 ? c.side27 : c.side28;
            EXPECT_EQ(pixmap.size(), QSize(side, side));
            EXPECT_EQ(pixmap.devicePixelRatio(), c.ratio);
            EXPECT_NEAR(pixmap.deviceIndependentSize().width(), Face_Side(image), 0.5);
            const QImage img = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
            EXPECT_TRUE(Fully_Opaque(img));
            EXPECT_TRUE(vga.contains(Opaque_Colours(img))) << "a blend of colours outside the VGA palette";
            if (c.ratio == 1.0) {
                EXPECT_EQ(img, Single(image));
            } else if (c.ratio == 2.0) {
                EXPECT_EQ(img, Twice(image));
            }
        }
    }
}

// Rule: a face on a grown cell is drawn for the cell's device pixels, never a small picture stretched: at 28, 56,
// 100 and 200 pixels, on plain and double-density screens, it measures the cell in points, and the middle of its
// symbol holds its own colour, black and white only, and its own colour among them: no blend of its edges, no
// colour of another face.
TEST_F(FacePictures, EveryCellSizeGetsACrispFaceInItsOwnColours) {
    for (const int cell : {28, 56, 100, 200}) {
        for (const qreal ratio : {1.0, 2.0}) {
            for (int image = 1; image <= kCardFaceCount; ++image) {
                SCOPED_TRACE(testing::Message() << "cell " << cell << ", ratio " << ratio << ", face " << image);
                const QPixmap pixmap = Face_Pixmap(image, ratio, cell);
                const double side = Face_Side(image) * cell / 28.0;
                EXPECT_NEAR(pixmap.deviceIndependentSize().width(), side, 1.0);
                EXPECT_EQ(pixmap.devicePixelRatio(), ratio);
                const QImage img = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
                const QRgb own = Face_Design(image).colour | 0xff000000u;
                // The middle fifth of the card each way: the symbol, or the card's white where a symbol is open in
                // the middle.
                const int from = img.width() * 2 / 5, to = img.width() * 3 / 5;
                for (int y = from; y < to; ++y) {
                    for (int x = from; x < to; ++x) {
                        const QRgb c = img.pixel(x, y) | 0xff000000u;
                        if (c == own || c == qRgb(0, 0, 0) || c == qRgb(255, 255, 255)) continue;
                        ADD_FAILURE() << "pixel " << x << "," << y << " is " << std::hex << c;
                        return;
                    }
                }
                bool ownSeen = false;
                for (int y = 0; y < img.height() && !ownSeen; ++y) {
                    for (int x = 0; x < img.width() && !ownSeen; ++x) ownSeen = (img.pixel(x, y) | 0xff000000u) == own;
                }
                EXPECT_TRUE(ownSeen) << "its colour is missing";
            }
        }
    }
}

// Rule: the committed pictures are what the drawing code draws now, so that a face drawn for a 1.5 screen is the
// same face as on a 1 or 2 screen (regenerate them after changing the drawing).
TEST_F(FacePictures, CommittedFacesAreWhatTheDrawingCodeDraws) {
    for (int image = 1; image <= kCardFaceCount; ++image) {
        SCOPED_TRACE(image);
        EXPECT_EQ(Single(image), Draw_Card_Face(image, 1).convertToFormat(QImage::Format_ARGB32));
        EXPECT_EQ(Twice(image), Draw_Card_Face(image, 2).convertToFormat(QImage::Format_ARGB32));
    }
}

// Rule: the 55 whole names the translators get are, word for word, the names the generator gives each face from
// its design (colour, fill, symbol); without a translation the reader hears them as they are.
TEST(FaceNames, AreTheNamesTheGeneratorGivesTheFaces) {
    for (int image = 1; image <= kCardFaceCount; ++image) {
        SCOPED_TRACE(image);
        ASSERT_NE(Face_Name_Key(image), nullptr);
        EXPECT_EQ(QString::fromUtf8(Face_Name_Key(image)), Card_Face_Name(image));
        EXPECT_EQ(Face_Name(image), Card_Face_Name(image));
    }
    EXPECT_EQ(Face_Name_Key(0), nullptr);
    EXPECT_EQ(Face_Name_Key(kCardFaceCount + 1), nullptr);
}

// Rule: every face has a name of its own that a listener can tell apart; other numbers have none.
TEST(FaceNames, EveryFaceHasItsOwnName) {
    QSet<QString> names;
    for (int image = 1; image <= kCardFaceCount; ++image) {
        const QString name = Face_Name(image);
        EXPECT_TRUE(name.contains(' ')) << image << ": colour and symbol expected, got '" << name.toStdString() << "'";
        names.insert(name);
    }
    EXPECT_EQ(names.size(), kCardFaceCount);
    EXPECT_EQ(Face_Name(1), "red circle");
    EXPECT_TRUE(Face_Name(0).isEmpty());
    EXPECT_TRUE(Face_Name(kCardFaceCount + 1).isEmpty());
}

// Rule: the icon comes at 32 x 32 in 16 VGA colours and at 48 x 48 in at most 256 colours, both in the window icon.
TEST(ProgramIcon, ComesInBothSizes) {
    const QImage small = Load(Icon_Resource(32));
    ASSERT_EQ(small.size(), QSize(32, 32));
    const QSet<QRgb> smallColours = Opaque_Colours(small);
    EXPECT_LE(smallColours.size(), 16);
    EXPECT_TRUE(QSet<QRgb>(kVga.begin(), kVga.end()).contains(smallColours));
    const QImage large = Load(Icon_Resource(48));
    ASSERT_EQ(large.size(), QSize(48, 48));
    EXPECT_LE(Opaque_Colours(large).size(), 256);

    const QList<QSize> sizes = Program_Icon().availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));
    EXPECT_TRUE(sizes.contains(QSize(48, 48)));
}

// Rule: every size the generator draws is built in at its size; the window icon holds those a window shows
// (up to 64, 32 points at 200 %) and not the large ones, which would cost the start a megabyte for nothing.
TEST(ProgramIcon, EverySizeIsBuiltInAndTheWindowIconHoldsTheSmallOnes) {
    const QList<QSize> sizes = Program_Icon().availableSizes();
    for (int side : kProgramIconSides) {
        SCOPED_TRACE(side);
        const QImage img = Load(Icon_Resource(side));
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.size(), QSize(side, side));
        EXPECT_TRUE(QSet<QRgb>(kVga.begin(), kVga.end()).contains(Opaque_Colours(img)));
        EXPECT_EQ(sizes.contains(QSize(side, side)), side <= kWindowIconLargestSide);
    }
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
    EXPECT_TRUE(sizes.contains(QSize(64, 64)));
}

// Rule: a box of 32 points gets the picture drawn for its size in device pixels, never an enlargement, and
// it always measures 32 points; between the drawn sizes the next larger one is scaled down.
TEST(ProgramIcon, BoxGetsThePictureDrawnForTheScreensDensity) {
    struct Case {
        qreal ratio;
        int pixels;  // the picture's side in device pixels
        int drawn;   // the built-in size it comes from
    };
    for (const Case& c : {Case{1.0, 32, 32}, Case{1.25, 40, 40}, Case{1.5, 48, 48}, Case{2.0, 64, 64},
                          Case{1.75, 56, 64}, Case{3.0, 96, 128}, Case{0.5, 16, 16}}) {
        SCOPED_TRACE(c.ratio);
        const QPixmap picture = Icon_Pixmap(32, c.ratio);
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.size(), QSize(c.pixels, c.pixels));
        EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(32, 32));
        if (c.pixels == c.drawn) {
            EXPECT_EQ(picture.toImage().convertToFormat(QImage::Format_ARGB32), Load(Icon_Resource(c.drawn)));
        }
    }
}

}  // namespace
