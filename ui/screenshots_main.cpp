// quivo-screenshots DIR: renders the main dialog in its start state and the intensity class
// table off screen into DIR/main-dialog.png and DIR/seismic-classes.png.
#include <QApplication>
#include <QDir>
#include <QPixmap>

#include <cstdio>

#include "quivo_dlg.h"
#include "seismic_class_dlg.h"

namespace {

// The pictures show a port as a user with a USB serial adapter would see it, whatever
// this computer has.
constexpr char kExamplePort[] = "/dev/ttyUSB0";

bool Save(QWidget& window, const QDir& directory, const char* name)
{
    window.show();
    QApplication::processEvents();
    const QString path = directory.filePath(QString::fromLatin1(name));
    if (!window.grab().save(path)) {
        std::fprintf(stderr, "quivo-screenshots: cannot write %s\n", path.toLocal8Bit().constData());
        return false;
    }
    std::printf("%s\n", path.toLocal8Bit().constData());
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: quivo-screenshots DIR\n", stderr);
        return 2;
    }
    const QDir directory(QString::fromLocal8Bit(argv[1]));
    if (!directory.exists() && !QDir().mkpath(directory.path())) {
        std::fprintf(stderr, "quivo-screenshots: cannot make %s\n", argv[1]);
        return 1;
    }

    quivo::ui::CQuivoDlg dialog(kExamplePort);
    quivo::ui::CSeismicClassDlg classes;
    const bool saved = Save(dialog, directory, "main-dialog.png") && Save(classes, directory, "seismic-classes.png");
    return saved ? 0 : 1;
}
