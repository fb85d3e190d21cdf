#pragma once
// Driving modal dialogs from tests: queue an action that runs on the next
// modal window that opens (from inside its exec loop).
#include <QWidget>
#include <functional>

namespace velmora::test {

// Polls for a modal widget every 10 ms and runs `action` on it once. When
// none appears within timeoutMs the test is failed (a missing dialog). When
// the test has failed by the time the action returns, every modal left open
// or opened later in the test is rejected, so a failing test ends.
void onNextModal(std::function<void(QWidget*)> action, int timeoutMs = 5000);

// Fails the running test and closes every modal window left open.
void closeStrayModals();

} // namespace velmora::test
