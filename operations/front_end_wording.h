// The words of an operation's messages that depend on the front-end it runs in.
#pragma once

#include <string>

#include "protocol/device_error_messages.h"

namespace quivo::operations {

/// The dialog's words by default; a front-end without the dialog's panel and buttons
/// supplies its own, and the messages are made with them from the start.
struct FrontEndWording {
    /// How the user releases PC mode: the last line of a failure that may leave the unit in it.
    std::string pcModeRelease{protocol::kReleaseByButton};
    /// A read stopped before its values reached the panel.
    std::string readValuesNotShown = "読み込んだ値はパネルに反映していません。";
    /// A read stopped after its values reached the panel, before the history was read.
    std::string historyNotRead = "設定値はパネルに反映しましたが、履歴は読み込んでいません。";
};

}  // namespace quivo::operations
