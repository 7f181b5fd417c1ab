// Templates 100 (about box), 131 (intensity classes) and 132 (wait notice).
#include "res/dialog_template.h"

namespace quivo::res {

const DialogTemplate& AboutBoxTemplate()
{
    using enum ItemKind;
    static const DialogTemplate dialog{
        100,
        "バージョン情報 Quivo",
        247,
        60,
        {
            {Icon, kStaticId, {}, 14, 14, 21, 20, {}},
            {Label, kIdAboutName, "Tremolux 設定, Version 1.0", 42, 14, 190, 8, {}},
            {Label, kStaticId, "震度警報ユニットの設定と動作試験", 42, 26, 190, 8, {}},
            {Label, kIdAboutBuild, {}, 42, 38, 140, 8, {}},
            {DefaultPushButton, kIdOk, "OK", 190, 39, 50, 14, {}},
        },
    };
    return dialog;
}

const DialogTemplate& SeismicClassTemplate()
{
    using enum ItemKind;
    // OK is the first tab stop, so the dialog opens with the focus on it.
    static const DialogTemplate dialog{
        131,
        "震度階級",
        470,
        182,
        {
            {DefaultPushButton, kIdOk, "OK", 209, 161, 50, 14, {}},
            {ReportList, kIdSeismicClassList, {}, 7, 7, 456, 139, "震度階級"},
        },
    };
    return dialog;
}

const DialogTemplate& WaitNoticeTemplate()
{
    using enum ItemKind;
    static const DialogTemplate dialog{
        132,
        {},
        218,
        62,
        {
            {Label, kStaticId, "しばらくお待ちください...", 56, 24, 105, 8, {}},
        },
    };
    return dialog;
}

}  // namespace quivo::res
