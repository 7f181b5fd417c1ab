// The system's words of quivo-cli's texts on Windows: COM ports, and Ctrl+C or the console
// window closed instead of signals, which Windows users never see by name.
#include "cli/system_words.h"

namespace quivo::cli {

const char* PortPlaceholder()
{
    return "COM3";
}

const char* PortOptionWords()
{
    return "-p COM番号 (例 -p COM3)";
}

const char* StoppedStatusesLine()
{
    return "  130/129/143  Ctrl+C (Ctrl+Break)、コンソール ウィンドウを閉じる、ログオフ・シャットダウンで中断 "
           "(それより前に失敗していれば、その終了ステータス)\n";
}

const char* StopSetupFailure()
{
    return "Ctrl+C とコンソール ウィンドウを閉じる操作の受け付けを設定できませんでした";
}

}  // namespace quivo::cli
