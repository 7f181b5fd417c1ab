// CSeismicClassDlg: the reference table of the ten seismic intensity classes.
#include "ui/win32/seismic_class_dlg.h"

#include "platform/system_text/wide_text_win32.h"
#include "res/dialog_template.h"
#include "res/report_tables.h"
#include "ui/win32/report_list.h"

namespace quivo::ui {

CSeismicClassDlg::CSeismicClassDlg()
    : TemplateDialog(res::SeismicClassTemplate(),
                     DialogStyle{WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0})
{}

HWND CSeismicClassDlg::List() const
{
    return GetDlgItem(m_hWnd, res::kIdSeismicClassList);
}

BOOL CSeismicClassDlg::OnInitDialog()
{
    const HWND list = List();
    InsertReportColumns(list, res::kSeismicClassColumns);
    for (const res::SeismicClass& each : res::kSeismicClasses)
        AppendReportRow(
            list, {platform::Utf16FromUtf8(each.name).value_or(L""), platform::Utf16FromUtf8(each.range).value_or(L""),
                   platform::Utf16FromUtf8(each.description).value_or(L"")});
    // OK is the template's first tab stop and takes the focus.
    return TRUE;
}

}  // namespace quivo::ui
