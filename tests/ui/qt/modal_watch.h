// Acting on a modal window that code under test opens with exec(), which blocks the test.
#pragma once

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

namespace quivo::ui::testing {

/// Presses Enter in a window as the keyboard delivers it: to its widget that has the focus.
inline void PressEnter(QWidget& window)
{
    QWidget* target = window.focusWidget() != nullptr ? window.focusWidget() : &window;
    QTest::keyClick(target, Qt::Key_Return);
}

/// Watches for the next modal window other than `outer` and runs `act` on it, at most once.
/// A window `act` leaves open is rejected, so the blocked exec() always returns. Reports a
/// failure if no window opened by the deadline, unless the test expected none (Seen()).
class ModalWatch {
public:
    explicit ModalWatch(std::function<void(QWidget&)> act, QWidget* outer = nullptr, bool expectOne = true,
                        std::chrono::milliseconds limit = std::chrono::seconds(10))
        : state_(std::make_unique<State>())
    {
        state_->deadline = std::chrono::steady_clock::now() + limit;
        State* state = state_.get();
        QObject::connect(&state->timer, &QTimer::timeout, [state, act = std::move(act), outer, expectOne] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal != nullptr && modal != outer && modal->isVisible()) {
                state->timer.stop();
                state->seen = true;
                act(*modal);
                if (modal->isVisible())
                    QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
            } else if (std::chrono::steady_clock::now() > state->deadline) {
                state->timer.stop();
                if (expectOne)
                    ADD_FAILURE() << "no modal window opened";
            }
        });
        state->timer.start(5);
    }
    ~ModalWatch() { state_->timer.stop(); }
    ModalWatch(const ModalWatch&) = delete;
    ModalWatch& operator=(const ModalWatch&) = delete;

    bool Seen() const { return state_->seen; }

private:
    struct State {
        QTimer timer;
        bool seen = false;
        std::chrono::steady_clock::time_point deadline;
    };
    std::unique_ptr<State> state_;
};

}  // namespace quivo::ui::testing
