// A front-end's services as seen from an operation that runs off the front-end's thread:
// every call is carried to that thread and waited for.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "operations/browser_opener.h"
#include "operations/file_chooser.h"
#include "operations/job_form.h"
#include "operations/message_boxes.h"
#include "operations/page_printer.h"
#include "operations/report_form.h"
#include "operations/wait_notice.h"
#include "panel/panel.h"

namespace quivo::operations {

/// Runs a call on the front-end's thread and returns once it has run there (FrontEnd::Carry).
using CallCarrier = std::function<void(const std::function<void()>& call)>;

/// Runs `call` through `carry` and hands back what it returned.
template <class Call>
auto Carried(const CallCarrier& carry, Call&& call) -> decltype(call())
{
    // In the void case nothing comes back; the lambda holds `call` by reference, which stays valid
    // only because carry returns after the call has run.
    if constexpr (std::is_void_v<decltype(call())>) {
        carry([&call] { call(); });
    } else {
        // The result starts value-initialized and is assigned on the front-end thread, so the
        // return type must be default-constructible and assignable; if the carrier never runs the
        // call, this default is what the caller gets, for example an empty optional.
        decltype(call()) result{};
        carry([&call, &result] { result = call(); });
        return result;
    }
}

// Forwards every Panel member one to one to the target through Carry, reads and writes alike, so
// each is a blocking trip to the front-end thread; two calls are two separate trips, with nothing
// holding the panel still between them.
class CarriedPanel final : public panel::Panel {
public:
    // The target is held by reference and must outlive this wrapper; the carrier is a copy of its
    // own, so a temporary may be passed.
    CarriedPanel(panel::Panel& target, CallCarrier carry) : t_(target), carry_(std::move(carry)) {}

    int Checked(res::ControlId box) const override { return Carry(&panel::Panel::Checked, box); }
    void SetChecked(res::ControlId box, bool ticked) override { Carry(&panel::Panel::SetChecked, box, ticked); }
    int Selection(res::ControlId list) const override { return Carry(&panel::Panel::Selection, list); }
    void SetSelection(res::ControlId list, int position) override
    {
        Carry(&panel::Panel::SetSelection, list, position);
    }
    std::int32_t SpinPosition(res::ControlId spin) const override { return Carry(&panel::Panel::SpinPosition, spin); }
    void SetSpinPosition(res::ControlId spin, std::int32_t position) override
    {
        Carry(&panel::Panel::SetSpinPosition, spin, position);
    }
    bool Enabled(res::ControlId control) const override { return Carry(&panel::Panel::Enabled, control); }
    void SetEnabled(res::ControlId control, bool enabled) override
    {
        Carry(&panel::Panel::SetEnabled, control, enabled);
    }
    // Strings and vectors that the readers return are built on the front-end thread, assigned into
    // Carried's result and returned by value, so the caller gets a copy not tied to the control.
    std::string Text(res::ControlId control) const override { return Carry(&panel::Panel::Text, control); }
    void SetText(res::ControlId control, const std::string& text) override
    {
        Carry(&panel::Panel::SetText, control, text);
    }
    std::vector<std::string> Items(res::ControlId list) const override { return Carry(&panel::Panel::Items, list); }
    void SetItems(res::ControlId list, const std::vector<std::string>& items) override
    {
        Carry(&panel::Panel::SetItems, list, items);
    }
    std::vector<std::string> ItemDescriptions(res::ControlId list) const override
    {
        return Carry(&panel::Panel::ItemDescriptions, list);
    }
    void SetItemDescriptions(res::ControlId list, const std::vector<std::string>& descriptions) override
    {
        Carry(&panel::Panel::SetItemDescriptions, list, descriptions);
    }
    std::vector<std::vector<std::string>> Rows(res::ControlId list) const override
    {
        return Carry(&panel::Panel::Rows, list);
    }
    void DeleteAllRows(res::ControlId list) override { Carry(&panel::Panel::DeleteAllRows, list); }
    void AppendRow(res::ControlId list, const std::vector<std::string>& cells) override
    {
        Carry(&panel::Panel::AppendRow, list, cells);
    }

private:
    // Calls `member` of the target with `args` on the front-end's thread.
    template <class Member, class... Args>
    auto Carry(Member member, const Args&... args) const -> std::invoke_result_t<Member, panel::Panel&, const Args&...>
    {
        // The lambda takes member, t_ and args by reference, which Carried's wait keeps valid; t_
        // being a reference, this const member still reaches non-const Panel members such as
        // SetText.
        return Carried(carry_, [&] { return std::invoke(member, t_, args...); });
    }

    panel::Panel& t_;
    CallCarrier carry_;
};

// Show and Ask hold the calling thread until the box has been answered on the front-end thread;
// the answer comes back unchanged.
class CarriedBoxes final : public MessageBoxes {
public:
    CarriedBoxes(MessageBoxes& target, CallCarrier carry) : t_(target), carry_(std::move(carry)) {}
    BoxAnswer Show(const std::string& text, const std::string& caption, BoxButtons buttons) override
    {
        return Carried(carry_, [&] { return t_.Show(text, caption, buttons); });
    }
    BoxAnswer Ask(QuestionKind kind, const std::string& text, const std::string& caption, BoxButtons buttons) override
    {
        return Carried(carry_, [&] { return t_.Ask(kind, text, caption, buttons); });
    }

private:
    MessageBoxes& t_;
    CallCarrier carry_;
};

class CarriedFiles final : public FileChooser {
public:
    CarriedFiles(FileChooser& target, CallCarrier carry) : t_(target), carry_(std::move(carry)) {}
    // A carrier that does not run the call makes this return an empty optional.
    std::optional<std::string> Choose(const FileDialogRequest& request) override
    {
        return Carried(carry_, [&] { return t_.Choose(request); });
    }

private:
    FileChooser& t_;
    CallCarrier carry_;
};

/// The notices it makes are made, shown, ended and destroyed on the front-end's thread.
class CarriedNotices final : public WaitNotices {
public:
    // Make is defined beside a notice wrapper that also carries each notice's Create, End and
    // destruction to the front-end thread.
    CarriedNotices(WaitNotices& target, CallCarrier carry) : t_(target), carry_(std::move(carry)) {}
    std::unique_ptr<WaitNotice> Make() override;

private:
    WaitNotices& t_;
    CallCarrier carry_;
};

class CarriedReportForm final : public ReportTextsDialog {
public:
    CarriedReportForm(ReportTextsDialog& target, CallCarrier carry) : t_(target), carry_(std::move(carry)) {}
    // The filled texts are read by reference on the front-end thread while this thread waits.
    std::optional<ReportTexts> Ask(const ReportTexts& filled) override
    {
        return Carried(carry_, [&] { return t_.Ask(filled); });
    }

private:
    ReportTextsDialog& t_;
    CallCarrier carry_;
};

class CarriedJobForm final : public JobDetailsDialog {
public:
    CarriedJobForm(JobDetailsDialog& target, CallCarrier carry) : t_(target), carry_(std::move(carry)) {}
    std::optional<JobDetails> Ask() override
    {
        // Only this is captured, Ask taking no arguments.
        return Carried(carry_, [this] { return t_.Ask(); });
    }

private:
    JobDetailsDialog& t_;
    CallCarrier carry_;
};

class CarriedBrowser final : public BrowserOpener {
public:
    CarriedBrowser(BrowserOpener& target, CallCarrier carry) : t_(target), carry_(std::move(carry)) {}
    bool Open(const std::string& path) override
    {
        return Carried(carry_, [&] { return t_.Open(path); });
    }

private:
    BrowserOpener& t_;
    CallCarrier carry_;
};

// Like every wrapper here, the HTML is read on the front-end thread through the captured
// reference; the blocking call keeps it alive until PrintPdf returns.
class CarriedPagePrinter final : public PagePrinter {
public:
    CarriedPagePrinter(PagePrinter& target, CallCarrier carry) : t_(target), carry_(std::move(carry)) {}
    std::optional<std::string> PrintPdf(const std::string& html) override
    {
        return Carried(carry_, [&] { return t_.PrintPdf(html); });
    }

private:
    PagePrinter& t_;
    CallCarrier carry_;
};

}  // namespace quivo::operations
