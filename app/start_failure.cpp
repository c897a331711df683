#include "start_failure.h"

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler toolkitHandler = nullptr;

void exitOnFatalMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // The toolkit's own lines stay: they name the plugin that failed and the ones there are.
    toolkitHandler(type, context, text);
    if (type == QtFatalMsg) {
        StartFailureGuard::reportNoWindowSystem();
        // Nothing of the program exists yet; the abort that would follow skips the same
        // clean-up, so ending here loses nothing but the crash report.
        std::_Exit(StartFailureGuard::ExitCode);
    }
}

} // namespace

StartFailureGuard::StartFailureGuard() {
    toolkitHandler = qInstallMessageHandler(exitOnFatalMessage);
}

StartFailureGuard::~StartFailureGuard() {
    qInstallMessageHandler(toolkitHandler);
}

void StartFailureGuard::reportNoWindowSystem() {
    std::fputs("line-length: не удалось подключиться к графической среде, окно программы не "
               "может быть открыто\n",
               stderr);
    std::fflush(stderr);
}
