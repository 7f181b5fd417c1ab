// The preview window "動作図" over the real dialog: opened from the window menu, drawn
// from the panel's values, redrawn when the panel or the course changes.
#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>

#include <algorithm>

#include <gtest/gtest.h>

#include "ui/qt/preview_painter.h"
#include "ui/qt/preview_window.h"
#include "ui/qt/quivo_dlg.h"

namespace quivo::ui {
namespace {

using res::ControlId;

// Looks for the part inside the texts of the picture the view holds, so no pixels are compared.
bool Shows(const CPreviewDlg& window, const std::string& part)
{
    const auto& texts = window.View().Picture().texts;
    return std::any_of(texts.begin(), texts.end(),
                       [&](const preview::Text& text) { return text.text.find(part) != std::string::npos; });
}

// Triggers the window menu's "動作図..." item and returns the preview window found among the dialog's
// children.
CPreviewDlg& OpenFromTheMenu(CQuivoDlg& dialog)
{
    for (QAction* action : dialog.SystemMenu().actions())
        if (action->text() == QStringLiteral("動作図..."))
            action->trigger();
    auto* window = dialog.findChild<CPreviewDlg*>();
    EXPECT_NE(window, nullptr);
    return *window;
}

// The list holds three courses, and the first is the one the start picture names.
TEST(PreviewWindow, OpensOnceFromTheMenuWithTheCourses)
{
    CQuivoDlg dialog;
    CPreviewDlg& window = OpenFromTheMenu(dialog);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("動作図"));
    ASSERT_EQ(window.Courses().count(), 3);
    EXPECT_EQ(window.Courses().item(0)->text(), QStringLiteral("短く強い揺れ"));
    // A second trigger brings back the same window instead of making another.
    EXPECT_EQ(&OpenFromTheMenu(dialog), &window);
    EXPECT_EQ(dialog.findChildren<CPreviewDlg*>().size(), 1);
}

TEST(PreviewWindow, FollowsThePanelAndTheChosenCourse)
{
    CQuivoDlg dialog;
    CPreviewDlg& window = OpenFromTheMenu(dialog);
    // The start state: A at 4.5 waits for the stop button.
    EXPECT_TRUE(Shows(window, "A警報震度 4.5"));
    EXPECT_TRUE(Shows(window, "動作図: 短く強い揺れ"));
    EXPECT_TRUE(Shows(window, "停止ボタンまでON"));

    // Index 29 is the entry "5.0", and choosing it in the panel redraws the picture at once.
    dialog.Controls().SetSelection(ControlId::AIntensityList, 79 - 50);  // "5.0"
    EXPECT_TRUE(Shows(window, "A警報震度 5.0"));
    window.Courses().setCurrentRow(2);
    EXPECT_TRUE(Shows(window, "動作図: 本震と余震"));
}

TEST(PreviewWindow, SaysWhyValuesThePanelCannotShowGiveNoPicture)
{
    CQuivoDlg dialog;
    CPreviewDlg& window = OpenFromTheMenu(dialog);
    EXPECT_TRUE(window.Fault().isEmpty());
    // No continuation selected is a value the picture cannot show: a fault text is set and the
    // picture keeps no texts.
    dialog.Controls().SetSelection(ControlId::AContinuationList, -1);
    EXPECT_FALSE(window.Fault().isEmpty());
    EXPECT_TRUE(window.View().Picture().texts.empty());
}

}  // namespace
}  // namespace quivo::ui
