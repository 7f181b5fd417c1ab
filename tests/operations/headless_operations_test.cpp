// The operation cases through the in-memory panel and the real serial code.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "operations/button_handlers.h"
#include "panel/headless_panel.h"
#include "panel/headless_wait_notice.h"
#include "tests/operations/operation_cases.h"
#include "panel/start_state.h"
#include "operations/write_to_device.h"

namespace quivo::operations::testing {
namespace {

class HeadlessHarness : public OperationHarness {
public:
    HeadlessHarness()
    {
        panel::ApplyStartState(panel_);
        startValues_.emplace(panel_);
        context_.startValues = &*startValues_;
        boxes.state = ScriptedBoxes::StateProbe{[this] { return window_.noticeVisible; },
                                                [this] { return window_.ownerEnabled; },
                                                [this] { return port_.IsOpen(); }};
    }

    panel::Panel& Panel() override { return panel_; }

    void Click(panel::ControlId button) override
    {
        if (button == panel::ControlId::QuitButton) {
            ended_ = OnBnClickedOk(context_);
            return;
        }
        const ButtonHandler handler = OperationOfButton(button);
        ASSERT_NE(handler, nullptr) << static_cast<int>(button);
        handler(context_);
    }

    bool Ended() const override { return ended_; }
    bool NoticeVisible() const override { return window_.noticeVisible; }
    bool DialogEnabled() const override { return window_.ownerEnabled; }
    bool PortOpen() const override { return port_.IsOpen(); }
    std::string StartDirectory() const override { return context_.startDirectory; }

private:
    panel::HeadlessPanel panel_;
    panel::HeadlessWindowState window_;
    panel::HeadlessWaitNotices notices_{window_};
    link::SerialPort port_;
    DialogContext context_{panel_, boxes, files, notices_, port_, std::filesystem::current_path().string() + "/"};
    std::optional<StartValues> startValues_;
    bool ended_ = false;
};

struct HeadlessFactory {
    static std::unique_ptr<OperationHarness> Make() { return std::make_unique<HeadlessHarness>(); }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Headless, OperationCases, HeadlessFactory);

}  // namespace
}  // namespace quivo::operations::testing
