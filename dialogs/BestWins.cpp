#include "dialogs/BestWins.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <limits>

#include "dialogs/BestWinsNameValidator.h"
#include "dialogs/WholeLineEdit.h"
#include "dialogs/DialogFont.h"
#include "look/FaceGrey.h"
#include "look/FitToTexts.h"
#include "look/Geometry.h"
#include "records/BestWinsRules.h"

namespace {

// One row of the frame, in twips relative to the frame.
struct Row {
    QString caption;
    QString percentName;  // what a screen reader calls the row's percentage box
    int top;
    int labelWidth, labelHeight;
    int withWidth;
    int percentWidth, percentHeight;
};

std::array<Row, 3> Rows() {
    return {{
        {BestWins::tr("Beginners:"), BestWins::tr("Beginners: percent"), 240, 855, 255, 375, 255, 255},
        {BestWins::tr("Intermediate:"), BestWins::tr("Intermediate: percent"), 540, 975, 315, 375, 255, 195},
        {BestWins::tr("Expert:"), BestWins::tr("Expert: percent"), 840, 555, 255, 315, 195, 255},
    }};
}

// The names that are data rather than someone's name: the cleared table's and the record's default. They reach
// tessel.dat as these English words in every language; the boxes show them in the player's language.
struct DataName {
    const char* word;
    QString shown;
};

std::array<DataName, 2> Data_Names() {
    return {{
        //: The name in the Best Wins table of a level nobody has won yet. In capitals, as the player's name
        //: would be typed in the old game; only Windows-1252 letters (the scores file holds no others).
        {"NOBODY", BestWins::tr("NOBODY")},
        //: The name a new record holds until the player types one. In capitals; only Windows-1252 letters.
        {"YOU", BestWins::tr("YOU")},
    }};
}

QLabel* Label(QWidget* parent, const QString& text, QRect twips, const char* name) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(twips);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QPushButton* Button(QWidget* parent, const QString& text, QRect twips, const char* name) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(twips);
    return button;
}

}  // namespace

BestWins::BestWins(QWidget* parent) : HidingDialog(parent, tr("Best Wins"), 6105, 2190) {
    setObjectName(QStringLiteral("BestWins"));

    QFont headingFont = Dialog_Font();
    headingFont.setPixelSize(16);  // 12 point
    headingFont.setBold(true);
    Label(this, tr("And the winners are:"), Twips_Rect(120, 0, 2775, 315), "Heading")->setFont(headingFont);

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame"));
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame->setGeometry(Twips_Rect(60, 300, 5955, 1275));

    QPalette boxColours = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        boxColours.setColor(group, QPalette::Base, kFaceGrey);
        boxColours.setColor(group, QPalette::Window, kFaceGrey);
    }
    boxColours.setColor(QPalette::Active, QPalette::Text, Qt::black);
    boxColours.setColor(QPalette::Inactive, QPalette::Text, Qt::black);
    // Locked boxes are how the table is read, so their grey must stand out from the grey box.
    boxColours.setColor(QPalette::Disabled, QPalette::Text, QColor(96, 96, 96));

    auto* nameValidator = new BestWinsNameValidator(this);
    const std::array<Row, 3> rows = Rows();
    for (int level = 1; level <= 3; ++level) {
        const Row& row = rows[static_cast<std::size_t>(level - 1)];
        const std::string n = std::to_string(level);
        QLabel* caption =
            Label(frame, row.caption, Twips_Rect(180, row.top, row.labelWidth, row.labelHeight), ("Row" + n + "Label").c_str());
        //: Between a winner's name and the share of the sets won: "Ann with 45 %".
        Label(frame, tr("with"), Twips_Rect(4620, row.top, row.withWidth, 255), ("Row" + n + "With").c_str());
        //: After the share of the sets won; a language that writes the sign otherwise may say so.
        Label(frame, tr("%"), Twips_Rect(5520, row.top, row.percentWidth, row.percentHeight),
              ("Row" + n + "Percent").c_str());

        auto* name = new WholeLineEdit(frame);
        name->setGeometry(Twips_Rect(1320, row.top, 3135, 255));
        name->setValidator(nameValidator);
        // A name from the file is shown and written back whole, however long a hand-edited file made
        // it; QLineEdit would cut it at 32767. Typing stays capped by the validator.
        name->setMaxLength(std::numeric_limits<int>::max());
        auto* score = new WholeLineEdit(frame);
        score->setGeometry(Twips_Rect(5040, row.top, 375, 195));
        // A screen reader names both boxes of the row by the level's caption.
        caption->setBuddy(name);
        score->setAccessibleName(row.percentName);
        text_[static_cast<std::size_t>(level)] = name;
        text_[static_cast<std::size_t>(3 + level)] = score;
    }
    for (int box = 1; box <= 6; ++box) {
        QLineEdit* edit = Box(box);
        edit->setObjectName(QStringLiteral("Text%1").arg(box));
        edit->setFrame(false);
        edit->setAlignment(Qt::AlignLeft | Qt::AlignTop);  // level with the top-aligned labels beside it
        edit->setPalette(boxColours);
        edit->setAutoFillBackground(true);
        Set_Editable(box, box <= 3);
    }

    okBut_ = Button(this, tr("OK"), Twips_Rect(60, 1680, 1635, 375), "OKBut");
    dnCare_ = Button(this, tr("I Don't Want To Be In The List"), Twips_Rect(1800, 1680, 2475, 375), "DnCare");
    clearScore_ = Button(this, tr("Clear Scores"), Twips_Rect(4380, 1680, 1635, 375), "ClearScore");
    okBut_->setDefault(true);
    connect(okBut_, &QPushButton::clicked, this, [this] { OKBut_Click(*this); });
    connect(dnCare_, &QPushButton::clicked, this, [this] { DnCare_Click(*this); });
    connect(clearScore_, &QPushButton::clicked, this, [this] { ClearScore_Click(*this); });

    setTabOrder(Box(1), Box(2));
    setTabOrder(Box(2), Box(3));
    setTabOrder(Box(3), okBut_);
    setTabOrder(okBut_, dnCare_);
    setTabOrder(dnCare_, clearScore_);

    Fit_To_Texts(*this);
    Place_On_Screen(*this, 3, 3);
}

QLineEdit* BestWins::Box(int box) const { return text_.at(static_cast<std::size_t>(box)); }

void BestWins::Set_Text(int box, const std::string& text) {
    QString shown = QString::fromStdString(text);
    if (box <= 3) {
        data_[static_cast<std::size_t>(box)] = text;
        for (const DataName& name : Data_Names()) {
            if (text == name.word) shown = name.shown;
        }
    }
    // Setting the text clears the box's modified flag: the box holds the data again until the player types.
    Box(box)->setText(shown);
}

std::string BestWins::Text(int box) const {
    // A name box the player has not typed in gives back what it was given, not the words it shows for it.
    if (box <= 3 && !Box(box)->isModified()) return data_[static_cast<std::size_t>(box)];
    return Box(box)->text().toStdString();
}

void BestWins::Set_Editable(int box, bool editable) {
    Box(box)->setEnabled(editable);
    Box(box)->setReadOnly(!editable);
}

void BestWins::Show_Modal() {
    QWidget* start = okBut_;
    for (int box = 1; box <= 3; ++box) {
        if (Box(box)->isEnabled() && !Box(box)->isReadOnly()) {
            start = Box(box);
            break;
        }
    }
    start->setFocus();
    HidingDialog::Show_Modal();
}
