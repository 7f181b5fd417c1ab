// Set-up and row shading of the history list (HistoryList).
#pragma once

#include <windows.h>

#include <commctrl.h>

namespace quivo::ui {

/// Inserts "番号" (50 px), "最大震度" (80 px) and "動作履歴" (80 px) and adds grid lines to
/// the list's extended style.
void SetUpHistoryList(HWND list);

/// The answer to the list's NM_CUSTOMDRAW: item drawing asked for at pre-paint, and the
/// rows the history display shades drawn on light grey (RGB 240, 240, 240), sub-items too.
LRESULT OnNMCustomdrawHistoryList(NMLVCUSTOMDRAW& draw);

}  // namespace quivo::ui
