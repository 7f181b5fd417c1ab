// The system's words of quivo-cli's texts on POSIX: device paths and signals.
#include "cli/system_words.h"

namespace quivo::cli {

const char* PortPlaceholder()
{
    return "PATH";
}

const char* PortOptionWords()
{
    return "-p PATH";
}

const char* StoppedStatusesLine()
{
    return "  130/143/129  SIGINT/SIGTERM/SIGHUP で中断 (それより前に失敗していれば、その終了ステータス)\n";
}

const char* StopSetupFailure()
{
    return "シグナルの設定に失敗しました";
}

}  // namespace quivo::cli
