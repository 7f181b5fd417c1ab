// What a click on a push button of the main dialog does, the same in both dialogs: the
// buttons that run an operation of the core, and the three the dialog answers itself.
#pragma once

#include <functional>

#include "operations/operation_table.h"
#include "res/control_id.h"

namespace quivo::operations {

/// How a dialog answers the buttons the core cannot: each is its own window's business.
struct DialogButtonActions {
    std::function<void()> quit;                      // "終了": the write offer, then the dialog's end
    std::function<void()> getPort;                   // "ポート取得": the port list filled anew
    std::function<void()> seismicClass;              // the intensity class table, modally
    std::function<void(const OperationEntry&)> run;  // an operation, on the dialog's runner
};

/// Does what a click on `button` does; a button that is none of these does nothing.
void ClickButton(res::ControlId button, const DialogButtonActions& actions);

}  // namespace quivo::operations
