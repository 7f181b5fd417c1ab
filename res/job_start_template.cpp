// Template 134: the details of a job as it starts, as the user types them.
#include "res/dialog_template.h"

namespace quivo::res {

const DialogTemplate& JobStartTemplate()
{
    using enum ItemKind;
    // The fields stand in the order of the job's details; the site is the first tab stop, so
    // the dialog opens ready for typing. The serial number comes from the unit's rating plate.
    static const DialogTemplate dialog{
        134,
        "作業を開始",
        266,
        194,
        {
            {Label, kStaticId, "現場", 7, 9, 66, 8, {}, kIdJobDetailFirst + 0},
            {TextEdit, kIdJobDetailFirst + 0, {}, 76, 7, 183, 12, "現場"},
            {Label, kStaticId, "住所", 7, 27, 66, 8, {}, kIdJobDetailFirst + 1},
            {TextEdit, kIdJobDetailFirst + 1, {}, 76, 25, 183, 12, "住所"},
            {Label, kStaticId, "設置場所", 7, 45, 66, 8, {}, kIdJobDetailFirst + 2},
            {TextEdit, kIdJobDetailFirst + 2, {}, 76, 43, 183, 12, "設置場所"},
            {Label, kStaticId, "装置の製造番号", 7, 63, 66, 8, {}, kIdJobDetailFirst + 3},
            {TextEdit, kIdJobDetailFirst + 3, {}, 76, 61, 183, 12, "装置の製造番号 (装置の銘板に記載)"},
            {Label, kStaticId, "所有者", 7, 81, 66, 8, {}, kIdJobDetailFirst + 4},
            {TextEdit, kIdJobDetailFirst + 4, {}, 76, 79, 183, 12, "所有者"},
            {Label, kStaticId, "施工会社", 7, 99, 66, 8, {}, kIdJobDetailFirst + 5},
            {TextEdit, kIdJobDetailFirst + 5, {}, 76, 97, 183, 12, "施工会社"},
            {Label, kStaticId, "担当者", 7, 117, 66, 8, {}, kIdJobDetailFirst + 6},
            {TextEdit, kIdJobDetailFirst + 6, {}, 76, 115, 183, 12, "担当者"},
            {Label, kStaticId, "備考", 7, 135, 66, 8, {}, kIdJobDetailFirst + 7},
            {NoteEdit, kIdJobDetailFirst + 7, {}, 76, 133, 183, 36, "備考"},
            {DefaultPushButton, kIdOk, "OK", 155, 175, 50, 14, {}},
            {PushButton, kIdCancel, "キャンセル", 209, 175, 50, 14, {}},
        },
    };
    return dialog;
}

}  // namespace quivo::res
