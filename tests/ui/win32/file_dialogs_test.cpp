// The import and export file dialogs as the user meets them: owned by the main dialog, with
// their title, "*.csv" in the name field and the start folder; a cancel gives nothing, a
// name typed without extension comes back with ".csv", and the process's current directory
// stays where it was.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/system_text/wide_text_win32.h"
#include "tests/ui/win32/main_dialog_fixture.h"
#include "tests/ui/win32/modal_watch.h"
#include "ui/win32/dialog_file_chooser.h"
#include "ui/win32/window_text.h"

namespace quivo::ui::testing {
namespace {

// The name field of the explorer-style dialog: a combo box with an edit (cmb13), or the
// plain edit (edt1) of a dialog without the drop-down.
HWND NameField(HWND dialog)
{
    constexpr int kNameCombo = 0x47C;
    constexpr int kNameEdit = 0x480;
    if (const HWND combo = GetDlgItem(dialog, kNameCombo))
        return combo;
    return GetDlgItem(dialog, kNameEdit);
}

class FileDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = std::filesystem::current_path() / (std::string(info->name()) + ".files");
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        dialog_ = OpenMainDialog();
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    operations::FileDialogRequest Request(operations::FileDialogKind kind, const char* title) const
    {
        return {kind, title, platform::Utf8FromUtf16(folder_.wstring()) + "\\"};
    }

    std::filesystem::path folder_;
    std::unique_ptr<CQuivoDlg> dialog_;
};

TEST_F(FileDialogs, CancelGivesNothingAndShowsTitleAndPattern)
{
    DialogFileChooser files(*dialog_);
    for (auto [kind, title] : {std::pair{operations::FileDialogKind::Open, "名前を付けて保存:インポート"},
                               std::pair{operations::FileDialogKind::Save, "名前を付けて保存:エクスポート"}}) {
        std::string caption;
        std::string name;
        std::optional<std::string> chosen;
        {
            ModalWatch watch(dialog_->GetSafeHwnd(), [&](HWND dialog) {
                caption = platform::Utf8FromUtf16(WindowText(dialog));
                name = platform::Utf8FromUtf16(WindowText(NameField(dialog)));
                PressButton(dialog, IDCANCEL);
            });
            chosen = files.Choose(Request(kind, title));
        }
        EXPECT_EQ(caption, title);
        EXPECT_EQ(name, "*.csv");
        EXPECT_FALSE(chosen.has_value());
    }
}

TEST_F(FileDialogs, ANameWithoutExtensionGetsCsvInTheStartFolder)
{
    const std::filesystem::path before = std::filesystem::current_path();
    DialogFileChooser files(*dialog_);
    std::optional<std::string> chosen;
    {
        ModalWatch watch(dialog_->GetSafeHwnd(), [&](HWND dialog) {
            SetWindowTextW(NameField(dialog), L"設定");
            PressButton(dialog, IDOK);
        });
        chosen = files.Choose(Request(operations::FileDialogKind::Save, "名前を付けて保存:エクスポート"));
    }
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(std::filesystem::path(platform::Utf16FromUtf8(*chosen).value()), folder_ / L"設定.csv");
    EXPECT_EQ(std::filesystem::current_path(), before);
}

TEST_F(FileDialogs, TheRequestedExtensionIsOfferedAndAdded)
{
    DialogFileChooser files(*dialog_);
    operations::FileDialogRequest request = Request(operations::FileDialogKind::Save, "名前を付けて保存:報告書");
    request.extension = "html";
    std::string name;
    std::optional<std::string> chosen;
    {
        ModalWatch watch(dialog_->GetSafeHwnd(), [&](HWND dialog) {
            name = platform::Utf8FromUtf16(WindowText(NameField(dialog)));
            SetWindowTextW(NameField(dialog), L"報告書");
            PressButton(dialog, IDOK);
        });
        chosen = files.Choose(request);
    }
    EXPECT_EQ(name, "*.html");
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(std::filesystem::path(platform::Utf16FromUtf8(*chosen).value()), folder_ / L"報告書.html");
}

// A proposed name stands in the name field, and taking it saves under it.
TEST_F(FileDialogs, TheProposedNameIsOffered)
{
    DialogFileChooser files(*dialog_);
    operations::FileDialogRequest request = Request(operations::FileDialogKind::Save, "名前を付けて保存:報告書");
    request.extension = "html";
    request.proposedName = "設定報告書_中央ビル_20261217.html";
    std::string name;
    std::optional<std::string> chosen;
    {
        ModalWatch watch(dialog_->GetSafeHwnd(), [&](HWND dialog) {
            name = platform::Utf8FromUtf16(WindowText(NameField(dialog)));
            PressButton(dialog, IDOK);
        });
        chosen = files.Choose(request);
    }
    EXPECT_EQ(name, "設定報告書_中央ビル_20261217.html");
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(std::filesystem::path(platform::Utf16FromUtf8(*chosen).value()),
              folder_ / L"設定報告書_中央ビル_20261217.html");
}

}  // namespace
}  // namespace quivo::ui::testing
