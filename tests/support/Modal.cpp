#include "support/Modal.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace velmora::test {

namespace {

void closeModal(QWidget* modal)
{
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
}

// Once a test has failed inside a modal's handler (a failed ASSERT returns
// from the handler and leaves the modal open), every modal that opens until
// the test ends is closed, so the test's exec() calls return, the test ends
// failed and the run goes on.
class FailedModalSweeper : public ::testing::EmptyTestEventListener {
public:
    static FailedModalSweeper& instance()
    {
        static FailedModalSweeper* sweeper = [] {
            auto* made = new FailedModalSweeper;
            ::testing::UnitTest::GetInstance()->listeners().Append(made); // gtest owns it
            return made;
        }();
        return *sweeper;
    }

    void start()
    {
        if (!timer_) {
            timer_ = new QTimer;
            timer_->setInterval(10);
            QObject::connect(timer_, &QTimer::timeout, [] {
                if (QWidget* modal = QApplication::activeModalWidget())
                    closeModal(modal);
            });
        }
        timer_->start();
    }

    void OnTestEnd(const ::testing::TestInfo&) override
    {
        if (timer_)
            timer_->stop();
    }

private:
    QTimer* timer_ = nullptr;
};

} // namespace

void onNextModal(std::function<void(QWidget*)> action, int timeoutMs)
{
    FailedModalSweeper::instance();
    auto timer = new QTimer;
    auto waited = std::make_shared<int>(0);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, waited, timeoutMs, action = std::move(action)]() {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            action(modal);
            if (::testing::Test::HasFailure())
                FailedModalSweeper::instance().start();
            return;
        }
        *waited += 10;
        if (*waited >= timeoutMs) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "expected a modal window that never opened";
        }
    });
    timer->start();
}

void closeStrayModals()
{
    int guard = 0;
    while (QWidget* modal = QApplication::activeModalWidget()) {
        ADD_FAILURE() << "a modal window was left open: " << modal->windowTitle().toStdString();
        closeModal(modal);
        if (++guard > 10)
            break;
    }
}

} // namespace velmora::test
