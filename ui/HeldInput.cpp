#include "ui/HeldInput.h"

#include <QCoreApplication>
#include <QEvent>
#include <cstdint>

namespace {

const QEvent::Type kReleaseEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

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

}  // namespace

HeldInput::HeldInput() { QCoreApplication::instance()->installEventFilter(this); }

HeldInput::~HeldInput() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

HeldInput::Wait::Wait(HeldInput& held) : held_(held) { ++held_.waits_; }

HeldInput::Wait::~Wait() {
    --held_.waits_;
    if (held_.waits_ == 0 && !held_.held_.empty()) held_.Post_Release();
}

void HeldInput::Post_Release() {
    if (releasePosted_) return;
    releasePosted_ = true;
    QCoreApplication::postEvent(this, new QEvent(kReleaseEvent));
}

void HeldInput::Release() { Release_First(SIZE_MAX); }

void HeldInput::Release_First(std::size_t count) {
    for (; count > 0 && waits_ == 0 && !held_.empty(); --count) {
        Held next = std::move(held_.front());
        held_.pop_front();
        if (!next.window) continue;
        // Should this event's handler open a dialog, the rest is handed on inside the dialog's own event loop,
        // where it would have arrived had nothing been held.
        if (!held_.empty()) Post_Release();
        const QEvent* outer = handingOn_;
        handingOn_ = next.event.get();
        // Sent, not posted: a key goes from the window to its focus widget and is looked up as a shortcut there,
        // as it would have been when it arrived.
        QCoreApplication::sendEvent(next.window, next.event.get());
        handingOn_ = outer;
    }
}

bool HeldInput::eventFilter(QObject* watched, QEvent* event) {
    if ((waits_ == 0 && held_.empty()) || event == handingOn_ || !watched->isWindowType()) return false;
    const bool shortcut = event->type() == QEvent::ShortcutOverride;
    if (!shortcut && !Is_User_Input(event->type())) return false;
    if (waits_ == 0) {
        // Input arriving between waits, with older input still held (a dialog opened by a held key, say): the
        // older goes first, then this. What arrives during waits inside those handlers comes after this one.
        Release_First(held_.size());
        return false;
    }
    if (shortcut) {
        // Taken as overridden, the key press comes to the window next and is held there; its shortcut is looked
        // up when it is handed on.
        event->accept();
        return true;
    }
    held_.push_back({watched, std::unique_ptr<QEvent>(event->clone())});
    return true;
}

void HeldInput::customEvent(QEvent* event) {
    if (event->type() != kReleaseEvent) return;
    releasePosted_ = false;
    // Inside a wait this does nothing; the wait posts it again when it ends.
    Release();
}
