// The operations a button of the main dialog runs.
#include "operations/operation_table.h"

#include <array>

#include "operations/device_commands.h"
#include "operations/import_export.h"
#include "operations/read_from_device.h"
#include "operations/write_to_device.h"

namespace quivo::operations {
namespace {

using enum res::ControlId;

// Each row gives, in OperationEntry's field order, the operation, its button, its error caption,
// its question, its record name, its output, whether it switches on, its command and its run
// function. The test rows wrap StartOutputTest and StopOutputTest in captureless lambdas, which
// convert to the plain function pointer that run holds. The import row has neither a record name
// nor a command, and the export row has a record name but no command.
constexpr std::array<OperationEntry, 15> kOperations = {{
    {Operation::ReadUnit, DownloadButton, "OnBnClickedButtonDownload", QuestionKind::GoAhead, "read", std::nullopt,
     false, "read", ReadUnit},
    {Operation::WriteUnit, UploadButton, "Upload", QuestionKind::GoAhead, "write", std::nullopt, false, "write",
     WriteUnit},
    {Operation::ReleasePcMode, PcExitButton, "OnBnClickedButtonPcExit", std::nullopt, "pc-exit", std::nullopt, false,
     "pc-exit", ReleasePcMode},
    {Operation::ClearMaximum, ClearMaxButton, "OnBnClickedButtonClrSeismic", QuestionKind::Confirm, "clear-max",
     std::nullopt, false, "clear-max", ClearMaximum},
    {Operation::DeleteHistory, DeleteHistoryButton, "OnBnClickedButtonDelHist", QuestionKind::Confirm, "delete-history",
     std::nullopt, false, "delete-history", DeleteHistory},
    {Operation::StartATest, ATestRunButton, "OnBnClickedButtonAClose", QuestionKind::Confirm, "test", Output::A, true,
     "test a on", [](DialogContext& context) { return StartOutputTest(context, Output::A); }},
    {Operation::StopATest, ATestStopButton, "OnBnClickedButtonAOpen", std::nullopt, "test", Output::A, false,
     "test a off", [](DialogContext& context) { return StopOutputTest(context, Output::A); }},
    {Operation::StartBTest, BTestRunButton, "OnBnClickedButtonBClose", QuestionKind::Confirm, "test", Output::B, true,
     "test b on", [](DialogContext& context) { return StartOutputTest(context, Output::B); }},
    {Operation::StopBTest, BTestStopButton, "OnBnClickedButtonBOpen", std::nullopt, "test", Output::B, false,
     "test b off", [](DialogContext& context) { return StopOutputTest(context, Output::B); }},
    {Operation::StartCTest, CTestRunButton, "OnBnClickedButtonCClose", QuestionKind::Confirm, "test", Output::C, true,
     "test c on", [](DialogContext& context) { return StartOutputTest(context, Output::C); }},
    {Operation::StopCTest, CTestStopButton, "OnBnClickedButtonCOpen", std::nullopt, "test", Output::C, false,
     "test c off", [](DialogContext& context) { return StopOutputTest(context, Output::C); }},
    {Operation::StartBuzzerTest, BuzzerTestRunButton, "OnBnClickedButtonCClose", QuestionKind::Confirm, "test",
     Output::Buzzer, true, "test buzzer on",
     [](DialogContext& context) { return StartOutputTest(context, Output::Buzzer); }},
    {Operation::StopBuzzerTest, BuzzerTestStopButton, "OnBnClickedButtonCOpen", std::nullopt, "test", Output::Buzzer,
     false, "test buzzer off", [](DialogContext& context) { return StopOutputTest(context, Output::Buzzer); }},
    {Operation::ImportSettings, ImportButton, "OnBnClickedButtonImport", std::nullopt, "", std::nullopt, false, "",
     ImportSettings},
    {Operation::ExportSettings, ExportButton, "OnBnClickedButtonExport", std::nullopt, "export", std::nullopt, false,
     "", ExportSettings},
}};

// The check runs at compile time, so a row out of place stops the build instead of letting EntryOf
// hand back another operation's row. If two rows are swapped, the first of them finds the other's
// value at its index.
static_assert(
    [] {
        // Each row's Operation value must equal its index in the array.
        for (std::size_t i = 0; i < kOperations.size(); ++i)
            if (static_cast<std::size_t>(kOperations[i].operation) != i)
                return false;
        return true;
    }(),
    "each operation's row stands at its place");

}  // namespace

// The span views the static array, so it stays valid for the whole run, and its rows come in
// Operation order.
std::span<const OperationEntry> Operations()
{
    return kOperations;
}

const OperationEntry& EntryOf(Operation operation)
{
    // The value is not checked against the size. It is valid for each Operation that has a row,
    // because the static_assert ties each value to its index.
    return kOperations[static_cast<std::size_t>(operation)];
}

const OperationEntry* OperationOfButton(res::ControlId button)
{
    // This is a linear search over the fifteen rows. Each button appears in exactly one row, so
    // the first match is the only one.
    for (const OperationEntry& entry : kOperations)
        if (entry.button == button)
            return &entry;
    return nullptr;
}

const OperationEntry& TestOperation(Output output, bool on)
{
    // Only the test rows carry an output, and a row with no output never equals one. Output::B
    // with on false therefore finds StopBTest.
    for (const OperationEntry& entry : kOperations)
        if (entry.output == output && entry.switchesOn == on)
            return entry;
    // This line is reached only when no row matches. Each of A, B, C and Buzzer has both an on row
    // and an off row, so it is reached only for an output that has no test rows.
    return kOperations.front();
}

}  // namespace quivo::operations
