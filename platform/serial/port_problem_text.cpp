// The user's words for each open problem.
#include "platform/serial/port_diagnosis.h"
#include "platform/system_text/system_texts.h"

namespace quivo::platform {

// None gives the empty text the header promises; Permission takes its words from
// PermissionProblemText, and the other named steps have fixed words.
std::string PortProblemText(const PortDiagnosis& diagnosis)
{
    switch (diagnosis.problem) {
    case PortProblem::None:
        return {};
    case PortProblem::Missing:
        return "ポートがありません";
    case PortProblem::Permission:
        return PermissionProblemText();
    case PortProblem::Busy:
        return "ポートは他のプログラムが使用中です";
    case PortProblem::NotATerminal:
        return "シリアルポートではありません";
    // Other leaves the switch so its words come from the system's own message for the saved error
    // code.
    case PortProblem::Other:
        break;
    }
    return SystemErrorText(diagnosis.error);
}

}  // namespace quivo::platform
