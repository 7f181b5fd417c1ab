// Message boxes for the command line.
#include "console_boxes.h"

#include <array>
#include <string_view>

namespace quivo::cli {
namespace {

// The notices that report success; every other OK box reports a failure or a warning.
bool IsCompletion(std::string_view text)
{
    constexpr std::array<std::string_view, 4> completions = {"読み込みが完了しました", "書き込みが完了しました",
                                                             "インポートが完了しました。", "エクスポートが完了しました。"};
    for (std::string_view completion : completions)
        if (text == completion)
            return true;
    return false;
}

}  // namespace

panel::BoxAnswer ConsoleBoxes::Show(const std::string& text, const std::string& caption, panel::BoxButtons buttons)
{
    if (buttons == panel::BoxButtons::YesNo)
        return panel::BoxAnswer::Yes;
    if (IsCompletion(text)) {
        status_ << text << "\n";
        return panel::BoxAnswer::Ok;
    }
    failed_ = true;
    // Every operation's stop notice begins so (operations/device_session.cpp).
    if (std::string_view(text).starts_with("中断しました。"))
        stopped_ = true;
    status_ << caption << ": " << text << "\n";
    return panel::BoxAnswer::Ok;
}

}  // namespace quivo::cli
