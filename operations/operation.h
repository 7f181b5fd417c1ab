// The operations a button of the main dialog runs (operations/operation_table.h has each one's
// button, caption, names and function).
#pragma once

namespace quivo::operations {

enum class Operation {
    ReadUnit,
    WriteUnit,
    ReleasePcMode,
    ClearMaximum,
    DeleteHistory,
    StartATest,
    StopATest,
    StartBTest,
    StopBTest,
    StartCTest,
    StopCTest,
    StartBuzzerTest,
    StopBuzzerTest,
    ImportSettings,
    ExportSettings,
};

}  // namespace quivo::operations
