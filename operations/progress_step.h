// The steps an operation reports its progress in, as kinds: a watcher steers by the kind and
// shows the step's words.
#pragma once

#include <string_view>

namespace quivo::operations {

enum class ProgressStep {
    Reading,             // the read's seventeen parameters
    ReadingBeforeWrite,  // the dialogs' write reads the unit's values to keep them
    Writing,             // the write's set commands
    CheckingAfterWrite,  // the dialogs' write reads the unit back after SAVE
};

/// The words a person is shown for `step`: "読み込み中" and so on.
constexpr std::string_view ProgressStepWords(ProgressStep step)
{
    switch (step) {
    case ProgressStep::Reading:
        return "読み込み中";
    case ProgressStep::ReadingBeforeWrite:
        return "書き込み前の読み込み中";
    case ProgressStep::Writing:
        return "書き込み中";
    case ProgressStep::CheckingAfterWrite:
        return "書き込み後の確認中";
    }
    return {};
}

}  // namespace quivo::operations
