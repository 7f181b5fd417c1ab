// A dialog template of res/ laid out as a DLGTEMPLATEEX.
#include "ui/win32/dialog_template_image.h"

#include <commctrl.h>

#include <cstring>
#include <string_view>

#include "platform/system_text/wide_text_win32.h"

namespace quivo::ui {
namespace {

using res::ItemKind;

// Ordinals of the predefined window classes in a dialog item.
constexpr std::uint16_t kButtonClass = 0x0080;
constexpr std::uint16_t kEditClass = 0x0081;
constexpr std::uint16_t kStaticClass = 0x0082;
constexpr std::uint16_t kComboBoxClass = 0x0085;

// Written as the icon item's title ordinal, so that the static control shows the module's icon
// resource of that number.
constexpr std::uint16_t kIconResource = 128;
// The port list carries the sorted style although it is filled in the system's order.
constexpr int kPortListId = 1006;

// Builds the template byte by byte in the machine's order. Strings are UTF-16 ending in a zero
// word, and a 0xFFFF word followed by a number stands for an ordinal instead of a string.
class Writer {
public:
    void Word(std::uint16_t value) { Append(&value, sizeof value); }
    void Dword(std::uint32_t value) { Append(&value, sizeof value); }
    // Negative coordinates keep their 16-bit two's complement: -5 is written as 0xFFFB.
    void Short(int value) { Word(static_cast<std::uint16_t>(static_cast<std::int16_t>(value))); }
    void Ordinal(std::uint16_t value)
    {
        Word(0xFFFF);
        Word(value);
    }
    void Text(std::string_view utf8)
    {
        // Text that fails to convert from UTF-8 is written as an empty string.
        for (wchar_t c : platform::Utf16FromUtf8(utf8).value_or(L""))
            Word(static_cast<std::uint16_t>(c));
        Word(0);
    }
    void AlignToDword()
    {
        while (bytes_.size() % 4 != 0)
            bytes_.push_back(0);
    }
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

private:
    void Append(const void* data, std::size_t size)
    {
        const auto* first = static_cast<const std::uint8_t*>(data);
        bytes_.insert(bytes_.end(), first, first + size);
    }

    std::vector<std::uint8_t> bytes_;
};

// The predefined classes are named by ordinal. The up-down and list-view controls are named by
// their class names, which the dialog manager looks up among the registered classes.
void WriteClass(Writer& out, ItemKind kind)
{
    switch (kind) {
    case ItemKind::GroupFrame:
    case ItemKind::CheckBox:
    case ItemKind::PushButton:
    case ItemKind::DefaultPushButton:
        out.Ordinal(kButtonClass);
        break;
    case ItemKind::Label:
    case ItemKind::Icon:
        out.Ordinal(kStaticClass);
        break;
    case ItemKind::DropList:
        out.Ordinal(kComboBoxClass);
        break;
    case ItemKind::NumEdit:
    case ItemKind::ReadOnlyEdit:
    case ItemKind::TextEdit:
    case ItemKind::NoteEdit:
        out.Ordinal(kEditClass);
        break;
    case ItemKind::Spin:
        out.Text("msctls_updown32");
        break;
    case ItemKind::ReportList:
        out.Text("SysListView32");
        break;
    }
}

void WriteItem(Writer& out, const res::DialogItem& item)
{
    // Each item has to start on a DWORD boundary, after the previous item's text.
    out.AlignToDword();
    out.Dword(0);  // help id
    out.Dword(0);  // no extended style
    // The fields follow the DLGITEMTEMPLATEEX order: help id, extended style, style, position,
    // size and a 32-bit id.
    out.Dword(ItemStyle(item));
    out.Short(item.x);
    out.Short(item.y);
    out.Short(item.cx);
    // A drop list of height 12 is given 132 dialog units, so its list can open below the field.
    out.Short(item.kind == ItemKind::DropList ? item.cy + kDropListExtent : item.cy);
    out.Dword(static_cast<std::uint32_t>(item.id));
    WriteClass(out, item.kind);
    if (item.kind == ItemKind::Icon)
        out.Ordinal(kIconResource);
    else
        out.Text(item.text);
    // A zero count of creation data bytes ends the item.
    out.Word(0);  // no creation data
}

}  // namespace

DWORD ItemStyle(const res::DialogItem& item)
{
    const DWORD child = WS_CHILD | WS_VISIBLE;
    switch (item.kind) {
    case ItemKind::GroupFrame:
        return child | BS_GROUPBOX | WS_CLIPSIBLINGS;
    case ItemKind::Label:
        return child | SS_LEFT | SS_NOPREFIX;
    case ItemKind::CheckBox:
        return child | BS_AUTOCHECKBOX | WS_TABSTOP;
    case ItemKind::DropList:
        // The port list draws its entries itself, each name with its device's description,
        // while keeping the names as its strings: its text stays the name that is opened.
        return child | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP |
               (item.id == kPortListId ? CBS_SORT | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS : 0);
    case ItemKind::NumEdit:
        return child | ES_NUMBER | ES_RIGHT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
    case ItemKind::Spin:
        return child | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS;
    case ItemKind::PushButton:
        return child | BS_PUSHBUTTON | WS_TABSTOP;
    case ItemKind::DefaultPushButton:
        return child | BS_DEFPUSHBUTTON | WS_TABSTOP;
    case ItemKind::ReadOnlyEdit:
        return child | ES_READONLY | ES_CENTER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
    case ItemKind::TextEdit:
        return child | ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
    case ItemKind::NoteEdit:
        return child | ES_LEFT | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_VSCROLL | WS_BORDER | WS_TABSTOP;
    case ItemKind::ReportList:
        return child | LVS_REPORT | LVS_ALIGNLEFT | WS_BORDER | WS_TABSTOP;
    case ItemKind::Icon:
        return child | SS_ICON;
    }
    // Reached only for a kind outside the enumerators listed above.
    return child;
}

DialogTemplateImage::DialogTemplateImage(const res::DialogTemplate& dialog, DialogStyle style)
{
    Writer out;
    out.Word(1);       // DLGTEMPLATEEX version
    out.Word(0xFFFF);  // its signature
    out.Dword(0);      // help id
    out.Dword(style.exStyle);
    // DS_SETFONT makes the dialog manager read the point size, weight, italic, character set and
    // face that follow the caption.
    out.Dword(style.style | DS_SETFONT);
    out.Word(static_cast<std::uint16_t>(dialog.items.size()));
    // The template places the dialog at 0, 0.
    out.Short(0);
    out.Short(0);
    out.Short(dialog.cx);
    out.Short(dialog.cy);
    out.Word(0);  // no menu
    out.Word(0);  // the dialog class
    out.Text(dialog.caption);
    out.Word(static_cast<std::uint16_t>(res::kDialogFontPointSize));
    out.Word(FW_NORMAL);
    out.Word(MAKEWORD(FALSE, SHIFTJIS_CHARSET));  // not italic; the Japanese character set
    out.Text(res::kWindowsDialogFontFace);

    // The first pass writes every item except the frames, in template order; the second pass
    // writes the frames.
    for (const res::DialogItem& item : dialog.items)
        if (item.kind != ItemKind::GroupFrame)
            WriteItem(out, item);
    for (const res::DialogItem& item : dialog.items)
        if (item.kind == ItemKind::GroupFrame)
            WriteItem(out, item);

    const std::vector<std::uint8_t>& bytes = out.Bytes();
    // The size is rounded up to whole 32-bit words, and resize zero-fills the padding: 1030 bytes
    // take 258 words, and the last 2 bytes are zero.
    image_.resize((bytes.size() + 3) / 4);
    std::memcpy(image_.data(), bytes.data(), bytes.size());
}

}  // namespace quivo::ui
