// The context of an operation that runs off the dialog's thread.
#include "operations/carried_context.h"

#include "operations/panel_unit_view.h"

namespace quivo::operations {

void RunCarried(const DialogServices& dialog, const panel::CallCarrier& carry,
                const std::function<void(DialogContext&)>& operation)
{
    // The wrappers and the unit view are locals of this call, so `operation` must not keep the
    // context, or any reference taken from it, once it has returned.
    panel::CarriedPanel panel(dialog.panel, carry);
    panel::CarriedBoxes boxes(dialog.boxes, carry);
    panel::CarriedFiles files(dialog.files, carry);
    panel::CarriedNotices notices(dialog.notices, carry);
    PanelUnitView unit(panel);
    // Port, start directory and stop request pass through uncarried.
    DialogContext context{unit, boxes, files, notices, dialog.port, dialog.startDirectory, dialog.stop};
    context.startValues = dialog.startValues;
    operation(context);
}

}  // namespace quivo::operations
