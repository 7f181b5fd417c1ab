// Message boxes owned by the main dialog: the dialogs show real ones; tests and the
// command-line tool answer them from a script or a prompt.
#pragma once

#include <string>

namespace quivo::operations {

/// YesNo has Yes as its default button (Enter answers Yes); YesNoDefaultNo has No, for a
/// question whose Yes changes the unit or the building, so that Enter pressed by habit
/// sends nothing. YesNoCancel offers a way back besides the two answers (Escape gives it)
/// and has Cancel as its default, so that Enter pressed by habit neither sends nor loses
/// anything.
enum class BoxButtons { Ok, YesNo, YesNoDefaultNo, YesNoCancel };
enum class BoxAnswer { Ok, Yes, No, Cancel };

/// What a question asks, so that a front-end that shows no boxes (the command line) answers
/// it by what it is, never by its words.
enum class QuestionKind {
    GoAhead,  // an operation's own go-ahead ("開始しますか?"); on the command line the command is it
    Confirm,  // anything else: its Yes changes the unit or the building, or erases what the unit keeps
};

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    /// Shows a modal box without icon and returns the button the user pressed.
    virtual BoxAnswer Show(const std::string& text, const std::string& caption, BoxButtons buttons) = 0;
    /// Asks a question of `kind`; boxes that show it to a person need only its words.
    virtual BoxAnswer Ask(QuestionKind, const std::string& text, const std::string& caption, BoxButtons buttons)
    {
        return Show(text, caption, buttons);
    }
};

}  // namespace quivo::operations
