// Keeps the user's input out of the game's waits: what arrives while a wait runs is held in order and handed on
// at the next pump, or once the running handler has returned.
// What the waits and this promise, and what a change must never do: docs/architecture.md.
#pragma once

#include <QObject>
#include <QPointer>
#include <cstddef>
#include <deque>
#include <memory>

class QEvent;

// The waits of a turn keep the window alive: repaints, the window manager's pings, moves, focus changes and the
// close box are handled during them. Input is not: a card pressed during a wait must meet the game as it is when
// the wait is over, exactly as if the program had not looked at its input meanwhile.
//
// Input is caught where the window system hands it to the program, at the top-level windows, before a widget,
// a shortcut or a menu has seen it, and handed on to the same windows in the order it came. Input that arrives
// between waits while older input is still held lets the older go first.
class HeldInput final : public QObject {
public:
    // Watches the whole application's input from now until it is destroyed.
    HeldInput();
    ~HeldInput() override;
    HeldInput(const HeldInput&) = delete;
    HeldInput& operator=(const HeldInput&) = delete;

    // Input is held while one of these lives; waits may nest.
    class Wait {
    public:
        explicit Wait(HeldInput& held);
        ~Wait();
        Wait(const Wait&) = delete;
        Wait& operator=(const Wait&) = delete;

    private:
        HeldInput& held_;
    };

    // Hands on everything held, oldest first, each to the window it was meant for. Does nothing inside a wait.
    // Input that a handed-on event's own handler pumps or waits for keeps its place in the line.
    void Release();

    std::size_t Held_Count() const { return held_.size(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The release posted at the end of a wait: it runs once the running handler returns to an event loop.
    void customEvent(QEvent* event) override;

private:
    struct Held {
        QPointer<QObject> window;
        std::unique_ptr<QEvent> event;
    };

    void Post_Release();
    void Release_First(std::size_t count);

    std::deque<Held> held_;
    int waits_ = 0;
    bool releasePosted_ = false;
    // The event being handed on, which the filter lets through.
    const QEvent* handingOn_ = nullptr;
};
