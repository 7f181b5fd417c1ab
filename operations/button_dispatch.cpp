// What a click on a push button of the main dialog does.
#include "operations/button_dispatch.h"

namespace quivo::operations {

void ClickButton(res::ControlId button, const DialogButtonActions& actions)
{
    switch (button) {
    case res::ControlId::QuitButton:
        actions.quit();
        break;
    case res::ControlId::GetPortButton:
        actions.getPort();
        break;
    case res::ControlId::SeismicClassButton:
        actions.seismicClass();
        break;
    default:
        if (const OperationEntry* operation = OperationOfButton(button))
            actions.run(*operation);
        break;
    }
}

}  // namespace quivo::operations
