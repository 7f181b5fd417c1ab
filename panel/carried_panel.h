// The panel, the boxes, the file dialogs and the wait notices as seen from an operation that
// runs off the dialog's thread: every call is carried to the dialog's thread and waited for.
#pragma once

#include <functional>
#include <memory>

#include "panel/file_chooser.h"
#include "panel/message_boxes.h"
#include "panel/panel.h"
#include "panel/wait_notice.h"

namespace quivo::panel {

/// Runs a call on the dialog's thread and returns once it has run there; called on the
/// dialog's thread itself, it runs the call at once. Each front-end gives its own.
using CallCarrier = std::function<void(const std::function<void()>& call)>;

class CarriedPanel final : public Panel {
public:
    CarriedPanel(Panel& target, CallCarrier carry) : t_(target), carry_(std::move(carry)) {}

    int Checked(ControlId box) const override;
    void SetChecked(ControlId box, bool ticked) override;
    int Selection(ControlId list) const override;
    void SetSelection(ControlId list, int position) override;
    std::int32_t SpinPosition(ControlId spin) const override;
    void SetSpinPosition(ControlId spin, std::int32_t position) override;
    bool Enabled(ControlId control) const override;
    void SetEnabled(ControlId control, bool enabled) override;
    std::string Text(ControlId control) const override;
    void SetText(ControlId control, const std::string& text) override;
    std::vector<std::string> Items(ControlId list) const override;
    void SetItems(ControlId list, const std::vector<std::string>& items) override;
    std::vector<std::vector<std::string>> Rows(ControlId list) const override;
    void DeleteAllRows(ControlId list) override;
    void AppendRow(ControlId list, const std::vector<std::string>& cells) override;

private:
    Panel& t_;
    CallCarrier carry_;
};

class CarriedBoxes final : public MessageBoxes {
public:
    CarriedBoxes(MessageBoxes& target, CallCarrier carry) : t_(target), carry_(std::move(carry)) {}
    BoxAnswer Show(const std::string& text, const std::string& caption, BoxButtons buttons) override;

private:
    MessageBoxes& t_;
    CallCarrier carry_;
};

class CarriedFiles final : public FileChooser {
public:
    CarriedFiles(FileChooser& target, CallCarrier carry) : t_(target), carry_(std::move(carry)) {}
    std::optional<std::string> Choose(const FileDialogRequest& request) override;

private:
    FileChooser& t_;
    CallCarrier carry_;
};

/// The notices it makes are made, shown, ended and destroyed on the dialog's thread.
class CarriedNotices final : public WaitNotices {
public:
    CarriedNotices(WaitNotices& target, CallCarrier carry) : t_(target), carry_(std::move(carry)) {}
    std::unique_ptr<WaitNotice> Make() override;

private:
    WaitNotices& t_;
    CallCarrier carry_;
};

}  // namespace quivo::panel
