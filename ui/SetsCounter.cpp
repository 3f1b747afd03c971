#include "ui/SetsCounter.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

class SetsCounterAccessible final : public QAccessibleWidget {
public:
    explicit SetsCounterAccessible(SetsCounter* counter) : QAccessibleWidget(counter, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        const auto* counter = static_cast<const SetsCounter*>(widget());
        switch (t) {
            case QAccessible::Name:
                return counter->Reading();
            case QAccessible::Value:
                return QString::number(counter->Sets());
            default:
                return QAccessibleWidget::text(t);
        }
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.editable = false;
        state.focusable = false;
        return state;
    }
    // A label offers nothing to do: no focus to set, no text to edit.
    QStringList actionNames() const override { return {}; }
};

}  // namespace

SetsCounter::SetsCounter(Player who, QWidget* parent) : QLineEdit(parent), who_(who) {
    // Given its text only now: an event told while the base class was being made would fix the text box's
    // accessible interface for good, in place of the counter's.
    setText(QStringLiteral("Text1"));
    setReadOnly(true);
    setFocusPolicy(Qt::NoFocus);
}

void SetsCounter::Show_Sets(int sets) {
    setText(QString::number(sets));
    if (sets == sets_) return;
    sets_ = sets;
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
}

QString SetsCounter::Reading() const { return Sets_Reading(who_, sets_); }

QString Sets_Reading(Player who, int sets) {
    if (who == Player::Human) {
        //: A screen reader's name of the player's counter: the caption "You:" and the sets taken.
        return SetsCounter::tr("You: %n set(s)", nullptr, sets);
    }
    //: A screen reader's name of the computer's counter: the caption "Me:" and the sets it took.
    return SetsCounter::tr("Me: %n set(s)", nullptr, sets);
}

QAccessibleInterface* SetsCounter::Accessible_Factory(const QString& /*key*/, QObject* object) {
    auto* counter = dynamic_cast<SetsCounter*>(object);
    return counter != nullptr ? new SetsCounterAccessible(counter) : nullptr;
}
