// What a write from the command line did.
#include "cli/write_report.h"

namespace quivo::cli {
namespace {

std::string CheckText(WriteRecord::Check check)
{
    switch (check) {
    case WriteRecord::Check::NotRun:
        return "書き込み後の確認は行っていません。";
    case WriteRecord::Check::Skipped:
        return "書き込み後の確認は --no-verify により行っていません。";
    case WriteRecord::Check::Interrupted:
        return "書き込み後の確認は途中で止めました。";
    case WriteRecord::Check::Done:
        break;
    }
    return "書き込み後の確認も行いました。";
}

}  // namespace

std::string WriteReport(const WriteRecord& record)
{
    if (!record.started || (record.setsAnswered == 0 && !record.saveSent))
        return "設定は送信していません。装置の設定は変わっていません。";
    const std::string count = std::to_string(record.setCount);
    // The unit keeps the values it took only once SAVE has come.
    const std::string sent = record.saveSent
                                 ? count + "件の設定とSAVEを送信しました。"
                                 : count + "件中" + std::to_string(record.setsAnswered) +
                                       "件の設定を送信しましたが、SAVEは送信していないため装置には保存されていません。";
    return sent + CheckText(record.check);
}

}  // namespace quivo::cli
