// Keeps the user's input out of the game's waits: what arrives while a wait runs is held in order and handed on
// at the next pump, or once the running handler has returned.
// What the waits and this promise, and what a change must never do: docs/architecture.md.
#pragma once

#include <QObject>
#include <QPointer>
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

class QEvent;
class QKeyEvent;

// The waits of a turn keep the window alive: repaints, the window manager's pings, moves, focus changes and the
// close box are handled during them. Input is not: a card pressed during a wait must meet the game as it is when
// the wait is over, exactly as if the program had not looked at its input meanwhile.
//
// Input is caught where the window system hands it to the program, at the top-level windows, before a widget,
// a shortcut or a menu has seen it, and handed on to the same windows in the order it came. Input that arrives
// between waits while older input is still held lets the older go first.
//
// A flood (a stuck key, auto-repeat, a script) stays small: a run of input that repeats is held once with a count,
// and moves straight after one another keep only the last. Nothing that may be a pick is ever dropped. Handing a
// long line on pauses every few milliseconds to let the window answer. See Hold and Release in HeldInput.cpp.
class HeldInput final : public QObject {
public:
    // A question about a key as it comes to a top-level window, or as it is about to be handed on to it.
    using Key_Test = std::function<bool(QObject* window, const QKeyEvent& key)>;

    // Records held before only what may be a pick is held any more: 2 048 to 16 384 events of input that does not
    // repeat, where a person makes about a thousand events in the longest wait.
    static constexpr std::size_t kRecordLimit = 2048;

    // Watches the whole application's input from now until it is destroyed.
    explicit HeldInput(std::size_t recordLimit = kRecordLimit);
    ~HeldInput() override;
    HeldInput(const HeldInput&) = delete;
    HeldInput& operator=(const HeldInput&) = delete;

    // Keys that go by a wait unheld (its shortcut lookup, press and release): those that only move the keyboard's
    // mark. They still wait behind anything held that they may not overtake, so they never change what held input
    // meets.
    void Set_Passing_Keys(Key_Test test) { passing_ = std::move(test); }
    // Keys that, handed on now, would change nothing at all: a held run made only of such keys is let go instead
    // of handed on, since each of its events would leave the next one meeting the same state.
    void Set_Idle_Keys(Key_Test test) { idle_ = std::move(test); }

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
    // Input that a handed-on event's own handler pumps or waits for keeps its place in the line. While it hands
    // on, it lets the window answer every few milliseconds; input arriving then waits for the next release.
    void Release();

    // Events held, a run counting each of its events.
    std::size_t Held_Count() const;
    // Records holding them: what the memory grows with.
    std::size_t Held_Records() const { return held_.size(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The release posted at the end of a wait: it runs once the running handler returns to an event loop.
    void customEvent(QEvent* event) override;

private:
    // The longest repeating pattern a record holds: a click with its double click is five events.
    static constexpr std::size_t kPatternMax = 8;

    // A run of input for one window: count events, the i-th of which is pattern[(first + i) % length].
    struct Held {
        QPointer<QObject> window;
        std::array<std::unique_ptr<QEvent>, kPatternMax> pattern;
        std::uint8_t length = 0;
        std::uint8_t first = 0;
        std::size_t count = 0;
        // The release that was pausing when this was held (0: none); that release stops short of it.
        std::uint64_t breath = 0;
        // Whether a passing key may go by it (see Overtakable in HeldInput.cpp).
        bool overtakable = true;
    };

    void Hold(QObject* window, const QEvent& event);
    bool Extend(Held& back, const QEvent& event, bool mayGrow);
    bool Passes(QObject* window, const QEvent& event) const;
    bool Let_Go_Idle_Run();
    std::unique_ptr<QEvent> Take_Front();
    void Pop_Front();
    void Breathe(std::uint64_t release);
    void Post_Release();

    const std::size_t recordLimit_;
    std::deque<Held> held_;
    // Held records a passing key may not go by.
    std::size_t blocking_ = 0;
    int waits_ = 0;
    bool releasePosted_ = false;
    // A key's shortcut lookup was held: its press follows and is held too.
    bool lookupHeld_ = false;
    // Releases counted from 1, and the one pausing now.
    std::uint64_t releases_ = 0;
    std::uint64_t breathing_ = 0;
    // The event being handed on, which the filter lets through.
    const QEvent* handingOn_ = nullptr;
    Key_Test passing_;
    Key_Test idle_;
};
