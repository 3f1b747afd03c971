/*
 * A progress bar of the sets one player has taken. It draws itself from a cached picture, and
 * screen readers meet it as a label. The constructor turns every value change into a name change,
 * because the label's name holds the count. paintEvent redraws through the style only when
 * something it draws from has changed. Accessible_Factory gives the label to SetsBar objects only.
 */
#include "ui/SetsBar.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QStyleOptionProgressBar>
#include <QStylePainter>

#include "ui/SetsCounter.h"

namespace {

// A label with the counter's words. It keeps a value, the count, so that the toolkit's notice of the bar's new
// value still has somewhere to go; a reader speaks such a notice only for a progress bar or its focus.
class SetsBarAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SetsBarAccessible(SetsBar* bar) : QAccessibleWidget(bar, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        // The name comes from the same Sets_Reading as the counter's own reading, so bar and
        // counter say the same words.
        if (t == QAccessible::Name) return Sets_Reading(Bar()->Who(), Bar()->Sets());
        if (t == QAccessible::Value) return QString::number(Bar()->Sets());
        return QAccessibleWidget::text(t);
    }
    // Read-only, as its counter.
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.focusable = false;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return Bar()->Sets(); }
    // The value is read-only, so a reader's request to set it is dropped.
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return Bar()->maximum(); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    // widget() is the bar passed to the constructor, so this cast always holds.
    const SetsBar* Bar() const { return static_cast<const SetsBar*>(widget()); }
};

}  // namespace

SetsBar::SetsBar(Player who, QWidget* parent) : QProgressBar(parent), who_(who) {
    // The name carries the count, so a new value must be told as a new name.
    connect(this, &QProgressBar::valueChanged, this, [this] {
        QAccessibleEvent renamed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    });
}

void SetsBar::paintEvent(QPaintEvent*) {
    // Any field that differs from the last drawing, such as the palette key or the enabled state,
    // forces a fresh picture.
    const Drawn now{size(), value(), minimum(), maximum(), devicePixelRatioF(), palette().cacheKey(), isEnabled()};
    if (!(now == drawn_)) {
        // The pixmap is sized in device pixels: 100×20 at ratio 2 gives 200×40, drawn at logical
        // size.
        QPixmap picture(size() * now.ratio);
        picture.setDevicePixelRatio(now.ratio);
        picture.fill(Qt::transparent);
        QStyleOptionProgressBar option;
        initStyleOption(&option);
        QStylePainter style(&picture, this);
        style.drawControl(QStyle::CE_ProgressBar, option);
        style.end();
        picture_ = picture;
        drawn_ = now;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

QAccessibleInterface* SetsBar::Accessible_Factory(const QString& /*key*/, QObject* object) {
    // Returning null for any other object lets the next installed factory answer.
    auto* bar = dynamic_cast<SetsBar*>(object);
    return bar != nullptr ? new SetsBarAccessible(bar) : nullptr;
}
