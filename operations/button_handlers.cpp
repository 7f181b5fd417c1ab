// Which operation each push button of the panel runs.
#include "operations/button_handlers.h"

#include <map>

#include "operations/device_commands.h"
#include "operations/import_export.h"
#include "operations/read_from_device.h"
#include "operations/write_to_device.h"

namespace quivo::operations {

// Finds the handler in a fixed table of fifteen buttons; a button not in the table, whatever it
// is, gets nullptr, so a caller must check before calling.
ButtonHandler OperationOfButton(panel::ControlId button)
{
    using enum panel::ControlId;
    // The table is built once, on the first call, and only read after that. Each test's run button
    // maps to the handler named Close and its stop button to the one named Open, so edit such
    // pairs together.
    static const std::map<panel::ControlId, ButtonHandler> handlers = {
        {DownloadButton, OnBnClickedButtonDownload},
        {UploadButton, OnBnClickedButtonUpload},
        {PcExitButton, OnBnClickedButtonPcExit},
        {ClearMaxButton, OnBnClickedButtonClrSeismic},
        {DeleteHistoryButton, OnBnClickedButtonDelHist},
        {ATestRunButton, OnBnClickedButtonAClose},
        {ATestStopButton, OnBnClickedButtonAOpen},
        {BTestRunButton, OnBnClickedButtonBClose},
        {BTestStopButton, OnBnClickedButtonBOpen},
        {CTestRunButton, OnBnClickedButtonCClose},
        {CTestStopButton, OnBnClickedButtonCOpen},
        {BuzzerTestRunButton, OnBnClickedButtonBuzzerRun},
        {BuzzerTestStopButton, OnBnClickedButtonBuzzerStop},
        {ImportButton, OnBnClickedButtonImport},
        {ExportButton, OnBnClickedButtonExport},
    };
    const auto found = handlers.find(button);
    return found == handlers.end() ? nullptr : found->second;
}

}  // namespace quivo::operations
