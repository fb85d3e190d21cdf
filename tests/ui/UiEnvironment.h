#pragma once
// The one application object of the UI tests. Errors that reach the
// application's error report are recorded here instead of shown.
#include <QString>
#include <vector>

namespace velmora::test {

// Texts reported through velmora::Application or runReported, in order.
// Tests clear it before they act.
std::vector<QString>& reportedErrors();

// The folder XDG_CONFIG_HOME points at for the whole run, so autostart
// entries never touch the real user's configuration.
QString testConfigHome();

} // namespace velmora::test
