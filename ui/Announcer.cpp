#include "ui/Announcer.h"

#include <QAccessibleWidget>

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    //: A screen reader's name of the place that tells the game's news: whose turn it is, the cards turned, the sets.
    setAccessibleName(tr("Game news"));
    for (std::size_t k = 0; k < notes_.size(); ++k) {
        auto* note = new QWidget(this);
        note->setObjectName(QStringLiteral("News%1").arg(k));
        note->setAttribute(Qt::WA_TransparentForMouseEvents);
        note->setGeometry(0, 0, 0, 0);
        note->hide();
        notes_[k] = note;
    }
}

void Announcer::Announce(const QString& news) {
    // Hidden first, so that the reader meets one notification showing, the latest (Orca passes over a hiding one).
    if (QWidget* told = Latest()) told->hide();
    latest_ = (latest_ + 1) % static_cast<int>(notes_.size());
    QWidget* note = notes_[static_cast<std::size_t>(latest_)];
    // The name is changed while hidden: its change tells the reader's cache the old name is gone, then the showing
    // is the one event the reader speaks.
    note->setAccessibleName(news);
    note->show();
}

Announcer* Announcer::In(const QWidget* window) {
    // By its type: it declares no meta-object of its own, so findChild<Announcer*> would take any widget.
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (auto* announcer = dynamic_cast<Announcer*>(widget)) return announcer;
    }
    return nullptr;
}

QAccessibleInterface* Announcer::Accessible_Factory(const QString& /*key*/, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) return nullptr;
    if (dynamic_cast<Announcer*>(widget) != nullptr) return new QAccessibleWidget(widget, QAccessible::StatusBar);
    if (dynamic_cast<Announcer*>(widget->parentWidget()) != nullptr) {
        return new QAccessibleWidget(widget, QAccessible::Notification);
    }
    return nullptr;
}
