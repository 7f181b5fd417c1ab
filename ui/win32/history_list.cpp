// Set-up and row shading of the history list (HistoryList).
#include "ui/win32/history_list.h"

#include "panel/history_display.h"
#include "res/report_tables.h"
#include "ui/win32/report_list.h"

namespace quivo::ui {

void SetUpHistoryList(HWND list)
{
    InsertReportColumns(list, res::kHistoryColumns);
    const auto style = SendMessageW(list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0);
    SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, style | LVS_EX_GRIDLINES);
}

LRESULT OnNMCustomdrawHistoryList(NMLVCUSTOMDRAW& draw)
{
    const DWORD stage = draw.nmcd.dwDrawStage;
    if (stage == CDDS_PREPAINT)
        return CDRF_NOTIFYITEMDRAW;
    // Item pre-paint and sub-item pre-paint alike: each cell of a shaded row gets the grey.
    if ((stage & CDDS_ITEMPREPAINT) == CDDS_ITEMPREPAINT) {
        if (panel::IsShadedHistoryRow(static_cast<int>(draw.nmcd.dwItemSpec)))
            draw.clrTextBk = RGB(240, 240, 240);
        return CDRF_NOTIFYSUBITEMDRAW;
    }
    return CDRF_DODEFAULT;
}

}  // namespace quivo::ui
