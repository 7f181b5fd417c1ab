// The commands of the main dialog's menus (the menu bar's 「ツール」, the Win32 system menu and the
// Qt dialog's context menu): one set of ids shared by both front-ends.
#pragma once

#include <array>
#include <string_view>

namespace quivo::res {

// The system keeps the low four bits of a window-menu command for itself, so every id is a
// multiple of 0x10; all lie below the controls' ids (template 102 uses 1 and 1000 up).

/// The about item (string 101).
inline constexpr unsigned IDM_ABOUTBOX = 0x0010;
/// 「動作図...」: the behaviour preview.
inline constexpr unsigned IDM_PREVIEW = 0x0020;
/// 「報告書を作成...」: the commissioning report.
inline constexpr unsigned IDM_REPORT = 0x0030;
/// 「作業記録...」: the work record's window.
inline constexpr unsigned IDM_RECORD = 0x0040;
/// 「作業を開始...」: asks the job's details and starts the job.
inline constexpr unsigned IDM_JOB_START = 0x0050;
/// 「作業の状況」: brings the job's checklist forward.
inline constexpr unsigned IDM_JOB_STATUS = 0x0060;

/// A menu's item: its command and its text.
struct MenuItem {
    unsigned command;
    std::string_view text;
};

/// The menu bar's one menu, where people look for the dialog's tools.
inline constexpr std::string_view kToolsMenuTitle = "ツール";
/// Its items, in order.
inline constexpr std::array<MenuItem, 5> kToolsMenu = {{
    {IDM_JOB_START, "作業を開始..."},
    {IDM_JOB_STATUS, "作業の状況"},
    {IDM_PREVIEW, "動作図..."},
    {IDM_REPORT, "報告書を作成..."},
    {IDM_RECORD, "作業記録..."},
}};

}  // namespace quivo::res
