// A spinner as screen readers meet it: a spin box whose value is the number shown in the box it writes.
#pragma once

#include <QAccessibleWidget>

class NumberBox;
class QScrollBar;

// The spinners' bars run the other way from the numbers they show (the upper arrow lowers the bar and raises
// the number), so the bar's own value would be read out wrong. Marks the bar as writing that box.
void Read_Spinner_As(QScrollBar* bar, const NumberBox* box);

// For QAccessible::installFactory: this reading for every Spinner, null for anything else.
QAccessibleInterface* Spinner_Accessible_Factory(const QString& key, QObject* object);

class SpinnerAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SpinnerAccessible(QScrollBar* bar);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;

    // The number shown; its least and greatest at the bar's ends; setting one moves the bar to show it.
    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override { return 1; }

private:
    QScrollBar* Bar() const;
    // The bar's value plus the number shown: the same at every value of the bar. Until the bar is given its box,
    // the number is the bar's own.
    int Mirror() const;
};
