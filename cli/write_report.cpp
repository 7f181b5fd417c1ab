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
    const operations::WriteCourse& course = record.course;
    if (!record.started || (course.setsSent == 0 && !course.saveSent))
        return "設定は送信していません。装置の設定は変わっていません。";
    const std::string count = std::to_string(course.setCount);
    // The unit keeps the values it took only once it has confirmed SAVE.
    if (course.saveStored)
        return count + "件の設定とSAVEを送信しました。" + CheckText(record.check);
    if (course.saveSent)
        return count + "件の設定とSAVEを送信しましたが、装置は保存を確認していません。" + CheckText(record.check);
    // A set command that got no answer was still sent; the unit may have taken it.
    const std::string answered = course.setsAnswered == course.setsSent
                                     ? std::string()
                                     : "装置が応答したのはそのうち" + std::to_string(course.setsAnswered) + "件です。";
    return count + "件中" + std::to_string(course.setsSent) +
           "件の設定を送信しましたが、SAVEは送信していないため装置には保存されていません。" + answered +
           CheckText(record.check);
}

}  // namespace quivo::cli
