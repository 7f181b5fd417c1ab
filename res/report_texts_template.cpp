// Template 133: the texts the commissioning report carries as the user types them.
#include "res/dialog_template.h"

namespace quivo::res {

const DialogTemplate& ReportTextsTemplate()
{
    using enum ItemKind;
    // The site field is the first tab stop, so the dialog opens ready for typing.
    static const DialogTemplate dialog{
        133,
        "報告書を作成",
        250,
        104,
        {
            {Label, kStaticId, "現場", 7, 9, 50, 8, {}, kIdReportSite},
            {TextEdit, kIdReportSite, {}, 60, 7, 183, 12, "現場"},
            {Label, kStaticId, "設置場所", 7, 27, 50, 8, {}, kIdReportPlace},
            {TextEdit, kIdReportPlace, {}, 60, 25, 183, 12, "設置場所"},
            {Label, kStaticId, "担当者", 7, 45, 50, 8, {}, kIdReportTechnician},
            {TextEdit, kIdReportTechnician, {}, 60, 43, 183, 12, "担当者"},
            {Label, kStaticId, "備考", 7, 63, 50, 8, {}, kIdReportNote},
            {TextEdit, kIdReportNote, {}, 60, 61, 183, 12, "備考"},
            {DefaultPushButton, kIdOk, "OK", 139, 83, 50, 14, {}},
            {PushButton, kIdCancel, "キャンセル", 193, 83, 50, 14, {}},
        },
    };
    return dialog;
}

}  // namespace quivo::res
