// The news a screen reader speaks without its focus moving (WindowSurface::Announce), and how it reaches the reader.
//
// Qt 6.4 has no announcement call (QAccessibleAnnouncementEvent came with Qt 6.8), and its AT-SPI bridge drops
// QAccessible::Alert. A widget shown is sent on, as object:state-changed:showing, and Orca speaks that event for an
// object of the role notification, reading its name (the default script's showing handler, in Orca 43 of Debian 12
// as today); for any other role, and for a name change away from its focus, it says nothing. So each piece of news
// is a hidden notification, named with the news and then shown. Orca 43 says the notification's name alone when it
// lies in a status bar, and "notification" before it elsewhere: the notifications lie in one, without a size.
#pragma once

#include <QCoreApplication>
#include <QWidget>
#include <array>

class QAccessibleInterface;

class Announcer final : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(Announcer)

public:
    // Lies without a size at the top left of parent, draws nothing and takes no input.
    explicit Announcer(QWidget* parent);

    // The news, once. Nothing is told while the window is hidden.
    void Announce(const QString& news);
    // The notification that told the latest news; null before the first.
    QWidget* Latest() const { return latest_ < 0 ? nullptr : notes_[static_cast<std::size_t>(latest_)]; }

    // The announcer among window's descendants; null when it has none.
    static Announcer* In(const QWidget* window);

    // For QAccessible::installFactory: the status bar and its notifications, null for any other object.
    static QAccessibleInterface* Accessible_Factory(const QString& key, QObject* object);

private:
    // A reader reads the name when it handles the event, a while after it was sent: news told just after other
    // news (a set after the card that made it) must not rename the notification the reader is about to read. The
    // news takes turns among these, so a name stays until as many more were told.
    std::array<QWidget*, 8> notes_{};
    int latest_ = -1;
};
