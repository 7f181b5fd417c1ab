// quivo-screenshots DIR: renders the documentation's pictures off screen into DIR, from the
// real dialog connected to the demo's simulated unit:
//   main-dialog.png      after a read: the unit's settings, maximum and history shown
//   wait-notice.png      the wait notice over the dialog while a read talks to the unit
//   error-box.png        the box of a read the unit refuses (busy), over the dialog
//   seismic-classes.png  the intensity class table
//   preview-window.png   the preview window "動作図" of the unit's settings, 本震と余震
//   port-list.png        the dialog with its port list dropped down, each port described
//   quit-question.png    the question of 終了, its default button キャンセル, over the dialog
//   record-window.png    the record window 「作業記録」 over the work record, its newest record chosen
// quivo-screenshots --scrolled-to-end FILE: the dialog after a read, scrolled to its end, into
// FILE; for a screen too small for the dialog (a scale factor on a small screen).
// quivo-screenshots --preview-record RECORD FILE: the preview window of the unit's settings
// after a read, under the strong-motion record RECORD opened as a user opens it, into FILE.
// quivo-screenshots --job FILE: a job started from 「作業を開始...」, the unit read and A switched on
// and off, with 「ツール」 open and the checklist window beside the dialog, into FILE. It starts a
// job in the user's state folder: point XDG_STATE_HOME at a scratch one.
// Run it in a scratch folder: the reads write their working files into the current folder.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string_view>
#include <vector>

#include "operations/front_end.h"
#include "res/menu_commands.h"
#include "sim/demo_unit.h"
#include "sim/simulated_unit.h"
#include "ui/qt/preview_window.h"
#include "ui/qt/quivo_app.h"
#include "ui/qt/quivo_dlg.h"
#include "ui/qt/record_window.h"
#include "ui/qt/seismic_class_dlg.h"
#include "ui/qt/wait_notice_dialog.h"

namespace {

using quivo::ui::CQuivoDlg;

bool SavePixmap(const QPixmap& picture, const QDir& directory, const char* name)
{
    const QString path = directory.filePath(QString::fromLatin1(name));
    if (!picture.save(path)) {
        std::fprintf(stderr, "quivo-screenshots: cannot write %s\n", path.toLocal8Bit().constData());
        return false;
    }
    std::printf("%s\n", path.toLocal8Bit().constData());
    return true;
}

struct Overlay {
    QWidget* window;
    bool frame;  // draw the border a window manager would give it
};

// The offscreen platform draws no window frames and keeps each window on its own, so a
// window over the dialog is painted onto the dialog's picture where it stands on screen.
QPixmap Composite(QWidget& base, const std::vector<Overlay>& over)
{
    QPixmap picture = base.grab();
    QPainter painter(&picture);
    const QPoint origin = base.mapToGlobal(QPoint(0, 0));
    for (const Overlay& overlay : over) {
        const QPoint at = overlay.window->mapToGlobal(QPoint(0, 0)) - origin;
        painter.drawPixmap(at, overlay.window->grab());
        if (overlay.frame) {
            painter.setPen(QPen(QColor(80, 80, 80), 1));
            painter.drawRect(QRect(at, overlay.window->size()).adjusted(-1, -1, 0, 0));
        }
    }
    return picture;
}

// The windows side by side as they stand on screen, on a white ground, each with a border.
QPixmap ScreenOf(const std::vector<QWidget*>& windows)
{
    QRect all;
    for (const QWidget* window : windows)
        all |= QRect(window->mapToGlobal(QPoint(0, 0)), window->size());
    QPixmap picture(all.size() + QSize(2, 2));
    picture.fill(Qt::white);
    QPainter painter(&picture);
    for (QWidget* window : windows) {
        const QPoint at = window->mapToGlobal(QPoint(0, 0)) - all.topLeft() + QPoint(1, 1);
        painter.drawPixmap(at, window->grab());
        painter.setPen(QPen(QColor(80, 80, 80), 1));
        painter.drawRect(QRect(at, window->size()).adjusted(-1, -1, 0, 0));
    }
    return picture;
}

// The job's details as an installer types them.
class PictureJobForm final : public quivo::operations::JobDetailsDialog {
public:
    std::optional<quivo::operations::JobDetails> Ask() override
    {
        quivo::operations::JobDetails details;
        details.site = "中央ビル";
        details.place = "B1 防災センター";
        details.serial = "TX-20261217";
        details.technician = "山田";
        return details;
    }
};

QWidget* VisibleNotice(CQuivoDlg& dialog)
{
    for (auto* notice : dialog.findChildren<quivo::ui::CProgDialog*>())
        if (notice->isVisible())
            return notice;
    return nullptr;
}

// Answers the operations' questions with yes and their notices with OK, unseen. The next
// notice is shown through the dialog's own boxes when `onShown` is set, the next question
// when `onQuestion` is; the action then runs once the box is open and must answer it.
class PictureBoxes final : public quivo::operations::MessageBoxes {
public:
    explicit PictureBoxes(quivo::operations::MessageBoxes& real) : real_(real) {}

    quivo::operations::BoxAnswer Show(const std::string& text, const std::string& caption,
                                      quivo::operations::BoxButtons buttons) override
    {
        const bool question = buttons != quivo::operations::BoxButtons::Ok;
        std::function<void(QWidget&)>& pending = question ? onQuestion : onShown;
        if (!pending)
            return question ? quivo::operations::BoxAnswer::Yes : quivo::operations::BoxAnswer::Ok;
        QTimer::singleShot(0, [act = std::exchange(pending, nullptr)] {
            if (QWidget* box = QApplication::activeModalWidget())
                act(*box);
        });
        return real_.Show(text, caption, buttons);
    }

    std::function<void(QWidget&)> onShown;
    std::function<void(QWidget&)> onQuestion;

private:
    quivo::operations::MessageBoxes& real_;
};

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The boxes' buttons in the words the program shows them in.
    quivo::ui::InstallQtJapanese(app);
    const bool scrolledToEnd = argc == 3 && std::string_view(argv[1]) == "--scrolled-to-end";
    const bool previewRecord = argc == 4 && std::string_view(argv[1]) == "--preview-record";
    const bool job = argc == 3 && std::string_view(argv[1]) == "--job";
    if (argc != 2 && !scrolledToEnd && !previewRecord && !job) {
        std::fputs(
            "usage: quivo-screenshots DIR | quivo-screenshots --scrolled-to-end FILE\n"
            "       quivo-screenshots --preview-record RECORD FILE | quivo-screenshots --job FILE\n",
            stderr);
        return 2;
    }
    const QFileInfo target(QString::fromLocal8Bit(argv[argc - 1]));
    const QDir directory(scrolledToEnd || previewRecord || job ? target.path() : target.filePath());
    if (!directory.exists() && !QDir().mkpath(directory.path())) {
        std::fprintf(stderr, "quivo-screenshots: cannot make %s\n", argv[1]);
        return 1;
    }

    const auto unit = quivo::sim::StartDemoUnit();
    if (!unit) {
        std::fputs("quivo-screenshots: the simulated unit could not open a pseudo-terminal\n", stderr);
        return 1;
    }

    CQuivoDlg dialog(unit->DevicePath(), quivo::sim::kDemoPortDescription);
    PictureBoxes boxes(dialog.Boxes());
    dialog.SetDialogServices(boxes, dialog.Files());
    dialog.show();
    QApplication::processEvents();
    auto* download = qobject_cast<QPushButton*>(dialog.Control(quivo::res::ControlId::DownloadButton));

    bool saved = true;
    // The read's exchanges take seconds; the notice is pictured as soon as it is up.
    bool noticeSaved = false;
    QTimer noticeWatch;
    QObject::connect(&noticeWatch, &QTimer::timeout, [&] {
        if (QWidget* notice = VisibleNotice(dialog)) {
            noticeWatch.stop();
            noticeSaved = SavePixmap(Composite(dialog, {{notice, false}}), directory, "wait-notice.png");
        }
    });
    if (!scrolledToEnd && !previewRecord && !job)
        noticeWatch.start(20);
    PictureJobForm jobForm;
    if (job) {
        dialog.SetJobForm(jobForm);
        dialog.OnSysCommand(quivo::res::IDM_JOB_START);
    }
    download->click();
    noticeWatch.stop();
    if (previewRecord) {
        quivo::operations::OpenPreview(dialog);
        quivo::ui::CPreviewDlg& preview = *dialog.findChild<quivo::ui::CPreviewDlg*>();
        if (!preview.OpenRecord({argv[2]})) {
            std::fprintf(stderr, "quivo-screenshots: %s\n", preview.RecordFault().toLocal8Bit().constData());
            return 1;
        }
        QApplication::processEvents();
        const QByteArray name = target.fileName().toLocal8Bit();
        return SavePixmap(preview.grab(), directory, name.constData()) ? 0 : 1;
    }
    if (job) {
        for (const auto button : {quivo::res::ControlId::ATestRunButton, quivo::res::ControlId::ATestStopButton})
            qobject_cast<QPushButton*>(dialog.Control(button))->click();
        QMenu* tools = dialog.MenuBar().actions().front()->menu();
        tools->popup(dialog.MenuBar().mapToGlobal(QPoint(0, dialog.MenuBar().height())));
        QApplication::processEvents();
        const QByteArray name = target.fileName().toLocal8Bit();
        return SavePixmap(ScreenOf({&dialog, &dialog.Checklist(), tools}), directory, name.constData()) ? 0 : 1;
    }
    if (scrolledToEnd) {
        auto* area = dialog.findChild<QScrollArea*>();
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
        QApplication::processEvents();
        const QByteArray name = target.fileName().toLocal8Bit();
        return SavePixmap(dialog.grab(), directory, name.constData()) ? 0 : 1;
    }
    saved = saved && noticeSaved && SavePixmap(dialog.grab(), directory, "main-dialog.png");

    auto* ports = qobject_cast<QComboBox*>(dialog.Control(quivo::res::ControlId::PortList));
    ports->showPopup();
    QApplication::processEvents();
    saved = saved && SavePixmap(Composite(dialog, {{ports->view()->window(), true}}), directory, "port-list.png");
    ports->hidePopup();

    // A unit busy with a measurement refuses the handshake; the read says so in a box.
    bool errorSaved = false;
    unit->SetFault("ETX", quivo::sim::Fault::RefuseBusy);
    boxes.onShown = [&](QWidget& box) {
        std::vector<Overlay> over;
        if (QWidget* notice = VisibleNotice(dialog))
            over.push_back({notice, false});
        over.push_back({&box, true});
        errorSaved = SavePixmap(Composite(dialog, over), directory, "error-box.png");
        QMetaObject::invokeMethod(&box, "accept", Qt::QueuedConnection);
    };
    download->click();
    saved = saved && errorSaved;

    // The panel holds the unit's settings since the first read.
    quivo::operations::OpenPreview(dialog);
    quivo::ui::CPreviewDlg& preview = *dialog.findChild<quivo::ui::CPreviewDlg*>();
    preview.Courses().setCurrentRow(2);
    QApplication::processEvents();
    saved = saved && SavePixmap(preview.grab(), directory, "preview-window.png");

    dialog.OpenRecordWindow();
    quivo::ui::CRecordDlg& record = *dialog.findChild<quivo::ui::CRecordDlg*>();
    record.List().selectRow(0);
    QApplication::processEvents();
    saved = saved && SavePixmap(record.grab(), directory, "record-window.png");

    quivo::ui::CSeismicClassDlg classes;
    classes.show();
    QApplication::processEvents();
    saved = saved && SavePixmap(classes.grab(), directory, "seismic-classes.png");
    // 終了, and Enter on its question as a hurried user would: the default button is キャンセル,
    // so the dialog stays with the user's values and the unit is sent nothing.
    bool quitSaved = false;
    const std::string receivedBefore = unit->ReceivedText();
    boxes.onQuestion = [&](QWidget& box) {
        quitSaved = SavePixmap(Composite(dialog, {{&box, true}}), directory, "quit-question.png");
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(&box, &enter);
    };
    qobject_cast<QPushButton*>(dialog.Control(quivo::res::ControlId::QuitButton))->click();
    if (unit->ReceivedText() != receivedBefore) {
        std::fputs("quivo-screenshots: Enter on the quit question sent something to the unit\n", stderr);
        quitSaved = false;
    }
    if (!dialog.isVisible()) {
        std::fputs("quivo-screenshots: Enter on the quit question ended the dialog\n", stderr);
        quitSaved = false;
    }
    saved = saved && quitSaved;

    if (!saved)
        std::fputs("quivo-screenshots: not every picture was made\n", stderr);
    return saved ? 0 : 1;
}
