// CQuivoApp: the application, which runs the main dialog until it ends.
#include "ui/qt/quivo_app.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "panel/command_line.h"
#include "sim/demo_unit.h"
#include "ui/qt/launch_options.h"
#include "ui/qt/quivo_dlg.h"
#include "ui/qt/stop_signals.h"

namespace quivo::ui {

bool InstallQtJapanese(QCoreApplication& application)
{
    // qtbase holds every text of the widgets this program shows; the program speaks only
    // Japanese, so the system's language does not choose.
    auto* translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

int CQuivoApp::InitInstance()
{
    // The usage and the version are printed before Qt looks for a display, so that they
    // work on a terminal; without a display Qt would abort, so the user is told instead.
    const std::vector<std::string> rawArguments(m_argv + 1, m_argv + m_argc);
    const panel::LaunchOptions early = panel::ParseLaunchOptions(rawArguments);
    if (early.help) {
        std::fputs(panel::LaunchUsage(panel::LaunchSystem::Linux), stdout);
        return 0;
    }
    if (early.version) {
        std::fputs(panel::VersionLine().c_str(), stdout);
        return 0;
    }
    if (!DisplayAvailable(rawArguments)) {
        // No Qt argument can be among them (a -platform would have made a display), so a
        // wrong one is the user's and is named rather than the missing display.
        if (!early.error.empty()) {
            std::fprintf(stderr, "quivo: %s\n", early.error.c_str());
            std::fputs(panel::LaunchUsage(panel::LaunchSystem::Linux), stderr);
            return 2;
        }
        std::fputs(NoDisplayMessage(), stderr);
        return 1;
    }
    // Before the QApplication, whose threads would otherwise take the signals' default end.
    if (const int error = CatchStopSignals(); error != 0)
        std::fprintf(stderr, "quivo: %s\n", std::strerror(error));
    QApplication application(m_argc, m_argv);

    // Qt has taken its own options (-platform and so on) out of the arguments now.
    std::vector<std::string> arguments;
    for (const QString& argument : QCoreApplication::arguments().mid(1))
        arguments.push_back(argument.toStdString());
    const panel::LaunchOptions options = panel::ParseLaunchOptions(arguments);
    if (options.help || options.version || !options.error.empty()) {
        if (!options.error.empty())
            std::fprintf(stderr, "quivo: %s\n", options.error.c_str());
        if (options.version && options.error.empty())
            std::fputs(panel::VersionLine().c_str(), stdout);
        else
            std::fputs(panel::LaunchUsage(panel::LaunchSystem::Linux), options.help ? stdout : stderr);
        return options.error.empty() ? 0 : 2;
    }

    // The unit outlives the dialog, so the dialog's port is closed before the unit stops.
    std::unique_ptr<sim::SimulatedUnit> unit;
    if (options.demo && !(unit = sim::StartDemoUnit())) {
        std::fputs("quivo: the simulated unit could not open a pseudo-terminal\n", stderr);
        return 1;
    }

    if (!InstallQtJapanese(application))
        std::fputs(
            "quivo: Qt's Japanese translations (qt6-translations-l10n) are missing;"
            " Qt's own buttons stay English\n",
            stderr);

    CQuivoDlg dialog(unit ? unit->DevicePath() : options.port, unit ? sim::kDemoPortDescription : "");
    DialogEndOnStop endOnStop(dialog);
    dialog.exec();
    return ExitStatusAfterStop();
}

}  // namespace quivo::ui
