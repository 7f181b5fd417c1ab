// The user's words for each open problem.
#include <system_error>

#include "port_diagnosis.h"

namespace quivo::platform {

// Permission is the usual trouble on a fresh Linux installation: serial devices belong to
// the dialout group, and a new group membership counts only from the next login.
std::string PortProblemText(const PortDiagnosis& diagnosis) {
    switch (diagnosis.problem) {
        case PortProblem::None: return {};
        case PortProblem::Missing: return "ポートがありません";
        case PortProblem::Permission:
            return "ポートを開く権限がありません(dialout グループに入っていますか? "
                   "sudo usermod -aG dialout $USER の後、ログインし直して下さい)";
        case PortProblem::Busy: return "ポートは他のプログラムが使用中です";
        case PortProblem::NotATerminal: return "シリアルポートではありません";
        case PortProblem::Other: break;
    }
    return std::generic_category().message(diagnosis.error);
}

}  // namespace quivo::platform
