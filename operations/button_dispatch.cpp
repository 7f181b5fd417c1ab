// What a click on a push button of the main dialog does.
#include "operations/button_dispatch.h"

namespace quivo::operations {

void ClickButton(panel::ControlId button, const DialogButtonActions& actions)
{
    switch (button) {
    case panel::ControlId::QuitButton:
        actions.quit();
        break;
    case panel::ControlId::GetPortButton:
        actions.getPort();
        break;
    case panel::ControlId::SeismicClassButton:
        actions.seismicClass();
        break;
    default:
        if (const ButtonHandler operation = OperationOfButton(button))
            actions.run(operation);
        break;
    }
}

}  // namespace quivo::operations
