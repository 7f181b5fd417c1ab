// Dialog templates as data: each control with its id, kind, text and place in dialog units.
// The Qt dialogs build their widgets from these, in template order.
#pragma once

#include <string_view>
#include <vector>

namespace quivo::res {

/// The face and size every template asks for: a Japanese monospace font at 9 points
/// (IPAGothic stands in for "ＭＳ ゴシック", which Linux systems do not have).
inline constexpr std::string_view kDialogFontFace = "IPAGothic";
inline constexpr int kDialogFontPointSize = 9;
/// The face the Windows dialogs name, as the templates give it; a Wine prefix maps it to
/// IPAGothic through its font replacements.
inline constexpr std::string_view kWindowsDialogFontFace = "ＭＳ ゴシック";

/// Id of controls that are never addressed: labels and group frames.
inline constexpr int kStaticId = -1;

enum class ItemKind {
    GroupFrame,  // etched frame; its title is the text, or a check box that sits on its top edge
    Label,       // static text, left-aligned, shown as written (no mnemonics)
    CheckBox,    // flips itself on click
    DropList,    // pick-only drop-down list
    NumEdit,     // set-time field: digits only, right-aligned
    Spin,        // up-down control attached to the right edge of the NumEdit just before it
    PushButton,
    DefaultPushButton,  // pressed by Enter unless another push button has the focus
    ReadOnlyEdit,       // read-only, centred
    TextEdit,           // one line of text the user types, left-aligned
    NoteEdit,           // lines of text the user types, Enter starting a new one; scrolls down
    ReportList,         // list in report style, bordered
    Icon,               // icon 128
};

struct DialogItem {
    ItemKind kind;
    int id;
    std::string_view text;
    int x, y, cx, cy;                 // dialog units
    std::string_view accessibleName;  // what a screen reader speaks; empty: the text
    int labelFor = kStaticId;         // a label: the control it names for a screen reader
};

struct DialogTemplate {
    int id;
    std::string_view caption;
    int cx, cy;                     // client area, dialog units
    std::vector<DialogItem> items;  // template order: the tab stops among them give the tab order
};

/// Template 102, the main panel.
const DialogTemplate& MainPanelTemplate();
/// Template 100, the about box.
const DialogTemplate& AboutBoxTemplate();
/// Template 131, the table of intensity classes.
const DialogTemplate& SeismicClassTemplate();
/// Template 132, the wait notice.
const DialogTemplate& WaitNoticeTemplate();
/// Template 133, the texts of the commissioning report.
const DialogTemplate& ReportTextsTemplate();
/// Template 134, the details of a job as it starts.
const DialogTemplate& JobStartTemplate();

/// Control ids of the small dialogs.
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;
inline constexpr int kIdSeismicClassList = 1065;
/// The about box's name line, which names the release.
inline constexpr int kIdAboutName = 1101;
/// The about box's line of the build's full version, filled in when the box opens.
inline constexpr int kIdAboutBuild = 1102;
/// The report texts' fields: site, place, technician and note.
inline constexpr int kIdReportSite = 1201;
inline constexpr int kIdReportPlace = 1202;
inline constexpr int kIdReportTechnician = 1203;
inline constexpr int kIdReportNote = 1204;
/// The job start's fields, one for each of the job's details in the order of kJobDetailFields
/// (operations/job.h): the site's id, then one more for each.
inline constexpr int kIdJobDetailFirst = 1211;

}  // namespace quivo::res
