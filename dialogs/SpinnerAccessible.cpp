/*
 * Gives each Spinner a spin-box reading whose value is the number in its NumberBox, not the bar's
 * position. Read_Spinner_As ties the box to the bar through a dynamic property. Mirror turns that
 * tie into a constant sum, and the value, minimum and maximum, as well as any value set, are that
 * sum minus a bar value.
 */
#include "dialogs/SpinnerAccessible.h"

#include <QPointer>
#include <QScrollBar>

#include "dialogs/NumberBox.h"
#include "dialogs/Spinner.h"

namespace {

constexpr const char* kShownIn = "tesselShownIn";

}  // namespace

void Read_Spinner_As(QScrollBar* bar, const NumberBox* box) {
    // The const is cast away only to fit the pointer into a QVariant; Mirror only reads the box
    // back.
    bar->setProperty(kShownIn, QVariant::fromValue(const_cast<QObject*>(static_cast<const QObject*>(box))));
}

QAccessibleInterface* Spinner_Accessible_Factory(const QString&, QObject* object) {
    // Asked for the most derived class first, before Qt's own factory answers for every scroll bar.
    auto* bar = qobject_cast<Spinner*>(object);
    return bar ? new SpinnerAccessible(bar) : nullptr;
}

SpinnerAccessible::SpinnerAccessible(QScrollBar* bar) : QAccessibleWidget(bar, QAccessible::SpinBox) {}

void* SpinnerAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString SpinnerAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value) return QString::number(currentValue().toInt());
    return QAccessibleWidget::text(t);
}

QScrollBar* SpinnerAccessible::Bar() const { return static_cast<QScrollBar*>(widget()); }

QVariant SpinnerAccessible::currentValue() const { return Mirror() - Bar()->value(); }

// Example: a bar of 1..5 at value 2 with box "4" and a line break gives Mirror 6. The value reads
// 4, the minimum 6-5=1 and the maximum 6-1=5. Without a box, Mirror is 2*value, so the value read
// is the bar's own.
int SpinnerAccessible::Mirror() const {
    const auto* box = qobject_cast<const NumberBox*>(Bar()->property(kShownIn).value<QObject*>());
    if (box == nullptr) return 2 * Bar()->value();
    // The box holds the number and a line break, as the dialogs write it.
    return Bar()->value() + box->Text().trimmed().toInt();
}

void SpinnerAccessible::setCurrentValue(const QVariant& value) { Bar()->setValue(Mirror() - value.toInt()); }

QVariant SpinnerAccessible::maximumValue() const { return Mirror() - Bar()->minimum(); }

QVariant SpinnerAccessible::minimumValue() const { return Mirror() - Bar()->maximum(); }
