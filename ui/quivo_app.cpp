// CQuivoApp: the application, which runs the main dialog until it ends.
#include "quivo_app.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "launch_options.h"
#include "quivo_dlg.h"
#include "simulated_unit.h"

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
    // The usage is printed before Qt looks for a display, so that it works on a terminal.
    if (ParseLaunchOptions(std::vector<std::string>(m_argv + 1, m_argv + m_argc)).help) {
        std::fputs(LaunchUsage(), stdout);
        return 0;
    }
    QApplication application(m_argc, m_argv);

    // Qt has taken its own options (-platform and so on) out of the arguments now.
    std::vector<std::string> arguments;
    for (const QString& argument : QCoreApplication::arguments().mid(1))
        arguments.push_back(argument.toStdString());
    const LaunchOptions options = ParseLaunchOptions(arguments);
    if (options.help || !options.error.empty()) {
        if (!options.error.empty())
            std::fprintf(stderr, "quivo: %s\n", options.error.c_str());
        std::fputs(LaunchUsage(), options.help ? stdout : stderr);
        return options.help ? 0 : 2;
    }

    // The unit outlives the dialog, so the dialog's port is closed before the unit stops.
    std::optional<sim::SimulatedUnit> unit;
    std::string pinnedPort = options.port;
    if (options.demo) {
        unit.emplace();
        if (!unit->Start()) {
            std::fputs("quivo: the simulated unit could not open a pseudo-terminal\n", stderr);
            return 1;
        }
        pinnedPort = unit->DevicePath();
    }

    if (!InstallQtJapanese(application))
        std::fputs("quivo: Qt's Japanese translations (qt6-translations-l10n) are missing;"
                   " Qt's own buttons stay English\n",
                   stderr);

    CQuivoDlg dialog(pinnedPort);
    dialog.exec();
    return 0;
}

}  // namespace quivo::ui
