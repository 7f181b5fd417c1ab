// "報告書を作成..." of the dialog's window menu against the demo unit: the texts typed into
// the real small dialog, the read's boxes and the file choice answered from a script, and
// the browser replaced by a recorder.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>

#include "res/dialog_template.h"
#include "sim/demo_unit.h"
#include "tests/operations/operation_harness.h"
#include "tests/report/report_item_checks.h"
#include "tests/ui/qt/modal_watch.h"
#include "ui/qt/quivo_dlg.h"
#include "ui/qt/report_texts_dlg.h"

namespace quivo::ui {
namespace {

using operations::testing::ScriptedBoxes;
using operations::testing::ScriptedFiles;
using report::testing::ExpectNothingMore;
using report::testing::ExpectTypedReport;
using report::testing::RecordingBrowser;
using testing::ModalWatch;

// Returns the first action of `menu` whose text matches exactly, or null when none does.
QAction* MenuItem(const QMenu& menu, const QString& text)
{
    for (QAction* action : menu.actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// Fields are found by the object name "control" followed by the id; a missing field fails the test
// and returns from Type only.
void Type(QWidget& dialog, int id, const QString& text)
{
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("control%1").arg(id));
    ASSERT_NE(field, nullptr) << id;
    field->setText(text);
}

// Fixture with the demo unit started at member construction, scripted boxes and file choice, and a
// recording browser in place of a real one.
class ReportItem : public ::testing::Test {
protected:
    void SetUp() override
    {
        // SetUp stops here if the demo unit could not be started.
        ASSERT_TRUE(unit_);
        // Removes the page and its PDF from an earlier run, so the checks see only what this run
        // writes.
        std::filesystem::remove(path_);
        std::filesystem::remove(std::filesystem::path(path_).replace_extension(".pdf"));
        dialog_.emplace(unit_->DevicePath());
        // The services are set before show, so every box and file choice of the report goes to the
        // scripts.
        dialog_->SetDialogServices(boxes_, files_);
        dialog_->SetBrowserOpener(browser_);
        dialog_->show();
        // The file choice will answer with this path.
        files_.next = path_.string();
    }

    // Picks the item the way the window menu does, with the small dialog answered by `act`.
    void MakeReport(std::function<void(QWidget&)> act)
    {
        QAction* item = MenuItem(dialog_->SystemMenu(), QStringLiteral("報告書を作成..."));
        ASSERT_NE(item, nullptr);
        // The watch is set up before the trigger, so it is already in place when the small dialog
        // comes up; Seen then checks that `act` was reached.
        ModalWatch watch(std::move(act), &*dialog_, true, std::chrono::seconds(60));
        item->trigger();
        EXPECT_TRUE(watch.Seen());
    }

    // Null when the demo unit failed to start, which SetUp checks first.
    std::unique_ptr<sim::SimulatedUnit> unit_ = sim::StartDemoUnit();
    std::filesystem::path path_ = std::filesystem::current_path() / "report.html";
    ScriptedBoxes boxes_;
    ScriptedFiles files_;
    RecordingBrowser browser_;
    std::optional<CQuivoDlg> dialog_;
};

// The report item has at least one item before it, the record item comes right after it, and the
// record item is the menu's last.
TEST_F(ReportItem, StandsAfterTheAboutItemBeforeTheRecordItem)
{
    const QList<QAction*> items = dialog_->SystemMenu().actions();
    const QAction* report = MenuItem(dialog_->SystemMenu(), QStringLiteral("報告書を作成..."));
    ASSERT_NE(report, nullptr);
    ASSERT_GE(items.indexOf(report), 1);
    EXPECT_EQ(items.indexOf(MenuItem(dialog_->SystemMenu(), QStringLiteral("作業記録..."))), items.indexOf(report) + 1);
    EXPECT_EQ(items.back(), MenuItem(dialog_->SystemMenu(), QStringLiteral("作業記録...")));
}

TEST_F(ReportItem, WritesTheTypedTextsAndOpensTheFile)
{
    bool wasTextsDialog = false;
    MakeReport([&](QWidget& modal) {
        // Kept and checked after the report, so a different modal cannot pass unnoticed.
        wasTextsDialog = qobject_cast<CReportTextsDlg*>(&modal) != nullptr;
        Type(modal, res::kIdReportSite, QString::fromUtf8(report::testing::kTypedSite));
        Type(modal, res::kIdReportPlace, QString::fromUtf8(report::testing::kTypedPlace));
        Type(modal, res::kIdReportTechnician, QString::fromUtf8(report::testing::kTypedTechnician));
        // OK is found by the same object-name scheme as the fields.
        modal.findChild<QPushButton*>(QStringLiteral("control%1").arg(res::kIdOk))->click();
    });
    EXPECT_TRUE(wasTextsDialog);
    ExpectTypedReport(boxes_, files_, browser_, path_);
    // Qt's PDF writer printed it beside the page, and the completion says where.
    const std::filesystem::path pdf = std::filesystem::path(path_).replace_extension(".pdf");
    // A PDF file begins with the "%PDF-" header.
    EXPECT_TRUE(report::testing::FileText(pdf).starts_with("%PDF-"));
    ASSERT_FALSE(boxes_.shown.empty());
    // The last box shown is the completion, and its text must name the PDF's full path.
    EXPECT_NE(boxes_.shown.back().text.find("PDF: " + pdf.string()), std::string::npos) << boxes_.shown.back().text;
}

TEST_F(ReportItem, CancelAsksNothingMore)
{
    // A site is typed before Cancel, so Cancel is shown to drop typed text too.
    MakeReport([](QWidget& modal) {
        Type(modal, res::kIdReportSite, QStringLiteral("中央ビル"));
        modal.findChild<QPushButton*>(QStringLiteral("control%1").arg(res::kIdCancel))->click();
    });
    ExpectNothingMore(boxes_, files_, browser_, path_);
}

}  // namespace
}  // namespace quivo::ui
