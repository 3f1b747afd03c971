#include "ui/HeldInput.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>
#include <utility>

namespace {

const QEvent::Type kReleaseEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

// Handing on pauses this often to let the window answer: well inside the 50 ms a window manager's ping may wait,
// and seldom enough that the pauses cost little (a pause handles what is pending once).
constexpr qint64 kBreathEveryMs = 10;

bool Is_User_Input(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ContextMenu:
    // The pointer entering or leaving keeps its place among the presses and moves around it.
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::NativeGesture:
        return true;
    default:
        return false;
    }
}

bool Is_Key(QEvent::Type type) {
    return type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride;
}

bool Is_Modifier(int key) {
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
        return true;
    default:
        return false;
    }
}

// Input a key that only moves the keyboard's mark may go by: the pointer hovering (moves with no button down,
// entering, leaving) acts on what lies under the pointer, never on the keyboard's mark; the release of a key that
// is no modifier acts on nothing in the window (only a modifier's release does: a lone Alt's opens the menu bar).
bool Overtakable(const QEvent& e) {
    switch (e.type()) {
    case QEvent::MouseMove:
        return static_cast<const QMouseEvent&>(e).buttons() == Qt::NoButton;
    case QEvent::Enter:
    case QEvent::Leave:
        return true;
    case QEvent::KeyRelease:
        return !Is_Modifier(static_cast<const QKeyEvent&>(e).key());
    default:
        return false;
    }
}

// What may be a pick, and so is held even past the record limit: every press and release of a button or a finger
// (one on a card picks it), and the keys that pick the keyboard's cell.
bool May_Be_A_Pick(const QEvent& e) {
    switch (e.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const int key = static_cast<const QKeyEvent&>(e).key();
        return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    }
    default:
        return false;
    }
}

// The same input again, as far as the window can tell. Aside are the time stamp, which only Qt's own double-click
// detection reads, before the filter sees the event, and a key's auto-repeat flag, which the X platform guesses from
// time stamps (a release and a press of one key in the same millisecond are taken as auto-repeat, so a flood of
// taps comes marked now so, now not) and which nothing in the main window reads: a run hands its repeats on with
// the first one's flag.
bool Same_Input(const QEvent& a, const QEvent& b) {
    if (a.type() != b.type()) return false;
    switch (a.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto& x = static_cast<const QKeyEvent&>(a);
        const auto& y = static_cast<const QKeyEvent&>(b);
        return x.key() == y.key() && x.modifiers() == y.modifiers() && x.text() == y.text() && x.count() == y.count() &&
               x.nativeScanCode() == y.nativeScanCode() && x.nativeVirtualKey() == y.nativeVirtualKey() &&
               x.nativeModifiers() == y.nativeModifiers() && x.device() == y.device();
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        const auto& x = static_cast<const QMouseEvent&>(a);
        const auto& y = static_cast<const QMouseEvent&>(b);
        return x.position() == y.position() && x.globalPosition() == y.globalPosition() &&
               x.button() == y.button() && x.buttons() == y.buttons() && x.modifiers() == y.modifiers() &&
               x.source() == y.source() && x.flags() == y.flags() && x.device() == y.device();
    }
    case QEvent::Wheel: {
        const auto& x = static_cast<const QWheelEvent&>(a);
        const auto& y = static_cast<const QWheelEvent&>(b);
        return x.position() == y.position() && x.globalPosition() == y.globalPosition() &&
               x.angleDelta() == y.angleDelta() && x.pixelDelta() == y.pixelDelta() && x.buttons() == y.buttons() &&
               x.modifiers() == y.modifiers() && x.phase() == y.phase() && x.inverted() == y.inverted() &&
               x.device() == y.device();
    }
    case QEvent::Enter: {
        const auto& x = static_cast<const QEnterEvent&>(a);
        const auto& y = static_cast<const QEnterEvent&>(b);
        return x.position() == y.position() && x.globalPosition() == y.globalPosition();
    }
    case QEvent::Leave:
        return true;
    default:
        // Touch, tablet, gestures and context menus carry more than is worth comparing: each is held on its own.
        return false;
    }
}

bool Same_Drag(const QEvent& a, const QEvent& b) {
    const auto& x = static_cast<const QMouseEvent&>(a);
    const auto& y = static_cast<const QMouseEvent&>(b);
    return x.buttons() == y.buttons() && x.modifiers() == y.modifiers() && x.source() == y.source() &&
           x.device() == y.device();
}

}  // namespace

HeldInput::HeldInput(std::size_t recordLimit) : recordLimit_(recordLimit) {
    QCoreApplication::instance()->installEventFilter(this);
}

HeldInput::~HeldInput() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

HeldInput::Wait::Wait(HeldInput& held) : held_(held) { ++held_.waits_; }

HeldInput::Wait::~Wait() {
    --held_.waits_;
    if (held_.waits_ == 0 && !held_.held_.empty()) held_.Post_Release();
}

std::size_t HeldInput::Held_Count() const {
    std::size_t events = 0;
    for (const Held& h : held_) events += h.count;
    return events;
}

void HeldInput::Post_Release() {
    if (releasePosted_) return;
    releasePosted_ = true;
    QCoreApplication::postEvent(this, new QEvent(kReleaseEvent));
}

// What may be coalesced, and why it is safe:
// - The same input again straight after (a key's taps, auto-repeat, clicks on one spot): held once with a count,
//   handed on as often as it came. Nothing is lost, nothing is reordered; only the time stamps of the repeats
//   are the first one's, which nothing reads once the event has left the window system.
// - A short pattern again (press, release; two keys in turn; a click and a double click): the same, for a
//   pattern of up to kPatternMax events.
// - A move straight after a move, with the same buttons down: only the last is kept, as the window system and
//   Qt themselves compress moves. No press or release lies between them, so every press and release still
//   meets the pointer where it was, and a drag still ends where it ended.
// What is dropped: past kRecordLimit records of distinct input, whatever cannot be a pick (moves, the wheel,
// keys other than Space and Enter and their releases, the pointer entering and leaving); every press and
// release of a button, Space and Enter are still held. A person never comes near: such a flood is a script
// or a machine gone wrong, and the window must outlive it.
void HeldInput::Hold(QObject* window, const QEvent& event) {
    // A repeat costs nothing; anything else takes memory, which past the limit only what may be a pick gets.
    const bool mayGrow = held_.size() < recordLimit_ || May_Be_A_Pick(event);
    if (!held_.empty()) {
        Held& back = held_.back();
        if (back.window == window && back.breath == breathing_ && Extend(back, event, mayGrow)) return;
    }
    if (!mayGrow) return;
    Held& added = held_.emplace_back();
    added.window = window;
    added.pattern[0].reset(event.clone());
    added.length = 1;
    added.count = 1;
    added.breath = breathing_;
    added.overtakable = Overtakable(event);
    if (!added.overtakable) ++blocking_;
}

bool HeldInput::Extend(Held& back, const QEvent& event, bool mayGrow) {
    const QEvent& last = *back.pattern[(back.first + back.count - 1) % back.length];
    if (event.type() == QEvent::MouseMove && back.count == 1 && back.length == 1 &&
        last.type() == QEvent::MouseMove && Same_Drag(last, event)) {
        back.pattern[0].reset(event.clone());
        return true;
    }
    if (Same_Input(*back.pattern[(back.first + back.count) % back.length], event)) {
        ++back.count;
        return true;
    }
    // The first pass of a pattern may grow until it repeats; a move stays out of patterns, so that the next
    // move may take its place.
    const bool firstPass = back.first == 0 && back.count == back.length;
    if (!mayGrow || !firstPass || back.length == kPatternMax || event.type() == QEvent::MouseMove) return false;
    back.pattern[back.length].reset(event.clone());
    ++back.length;
    ++back.count;
    if (back.overtakable && !Overtakable(event)) {
        back.overtakable = false;
        ++blocking_;
    }
    return true;
}

std::unique_ptr<QEvent> HeldInput::Take_Front() {
    Held& front = held_.front();
    // A copy each time: a receiver may change the event (accept it, say), and a run hands the same one on again.
    std::unique_ptr<QEvent> next(front.pattern[front.first]->clone());
    front.first = static_cast<std::uint8_t>((front.first + 1) % front.length);
    if (--front.count == 0) Pop_Front();
    return next;
}

void HeldInput::Pop_Front() {
    if (!held_.front().overtakable) --blocking_;
    held_.pop_front();
}

// The rest of a run, each of whose events would change nothing if handed on now, changes nothing handed on whole,
// each event leaving the next to meet the same state: it is let go. So a Space held down through the computer's
// turn, refused at its next pump, is one refusal and not thousands.
bool HeldInput::Let_Go_Idle_Run() {
    if (!idle_) return false;
    const Held& front = held_.front();
    const std::size_t distinct = std::min<std::size_t>(front.count, front.length);
    for (std::size_t i = 0; i < distinct; ++i) {
        const QEvent& e = *front.pattern[(front.first + i) % front.length];
        if (e.type() != QEvent::KeyPress && e.type() != QEvent::KeyRelease) return false;
        if (!idle_(front.window, static_cast<const QKeyEvent&>(e))) return false;
    }
    Pop_Front();
    return true;
}

void HeldInput::Release() {
    if (waits_ > 0) return;
    const std::uint64_t release = ++releases_;
    QElapsedTimer sinceBreath;
    sinceBreath.start();
    while (waits_ == 0 && !held_.empty() && held_.front().breath != release) {
        if (!held_.front().window) {
            Pop_Front();
            continue;
        }
        if (Let_Go_Idle_Run()) continue;
        const QPointer<QObject> window = held_.front().window;
        const std::unique_ptr<QEvent> next = Take_Front();
        // Should this event's handler open a dialog, the rest is handed on inside the dialog's own event loop,
        // where it would have arrived had nothing been held.
        if (!held_.empty()) Post_Release();
        const QEvent* outer = handingOn_;
        handingOn_ = next.get();
        // Sent, not posted: a key goes from the window to its focus widget and is looked up as a shortcut there,
        // as it would have been when it arrived.
        QCoreApplication::sendEvent(window, next.get());
        handingOn_ = outer;
        if (!held_.empty() && sinceBreath.elapsed() >= kBreathEveryMs) {
            Breathe(release);
            sinceBreath.restart();
        }
    }
}

// A wait of no time: the window repaints and answers, while input arriving meanwhile is held behind the line and
// left for the next release, so that a flood that goes on cannot keep this one handing on for ever.
void HeldInput::Breathe(std::uint64_t release) {
    const std::uint64_t outer = breathing_;
    breathing_ = release;
    {
        const Wait wait(*this);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    breathing_ = outer;
}

bool HeldInput::Passes(QObject* window, const QEvent& event) const {
    // Not while a release pauses: the event that set it going is still on its way, and the key would overtake it.
    return passing_ && blocking_ == 0 && breathing_ == 0 && Is_Key(event.type()) &&
           passing_(window, static_cast<const QKeyEvent&>(event));
}

bool HeldInput::eventFilter(QObject* watched, QEvent* event) {
    if (event == handingOn_ || !watched->isWindowType()) return false;
    const bool shortcut = event->type() == QEvent::ShortcutOverride;
    if (!shortcut && !Is_User_Input(event->type())) return false;
    // A key press whose shortcut lookup was held is held too: it is looked up when it is handed on.
    const bool lookupHeld = event->type() == QEvent::KeyPress && std::exchange(lookupHeld_, false);
    if (!lookupHeld) {
        if (waits_ == 0 && held_.empty()) return false;
        // A key that only moves the keyboard's mark, with nothing held ahead that it may not go by: now.
        if (Passes(watched, *event)) return false;
        if (waits_ == 0) {
            // Input arriving between waits, with older input still held (a dialog opened by a held key, say): the
            // older goes first, then this. What arrives during waits inside those handlers comes after this one.
            Release();
            if (held_.empty()) return false;
        }
    }
    // Between waits, part of the line is still held (what arrived while a release paused): this waits behind it.
    if (waits_ == 0) Post_Release();
    if (shortcut) {
        // Taken as overridden, the key press comes to the window next and is held there; its shortcut is looked
        // up when it is handed on.
        lookupHeld_ = true;
        event->accept();
        return true;
    }
    Hold(watched, *event);
    return true;
}

void HeldInput::customEvent(QEvent* event) {
    if (event->type() != kReleaseEvent) return;
    releasePosted_ = false;
    // Inside a wait this does nothing; the wait posts it again when it ends.
    Release();
}
