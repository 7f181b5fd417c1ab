// The timeline in words, one line a switch, as the picture lists it and the command line
// prints it.
#pragma once

#include <string>

#include "preview/behaviour_model.h"

namespace quivo::preview {

/// "A警報リレー  13.0秒 ON (震度5.0以上が3秒継続) → 23.0秒 OFF (設定時間 10秒0ミリ秒が経過)",
/// the times counted from `start`, the course's own time of its first sample; a switch-on
/// after the lane's first one reads "再びON".
std::string IntervalText(Lane lane, const Interval& interval, Tenths start);

/// "B警報リレー  ONにならない (震度5.5以上が3秒続かない)" for a used lane that never switched on.
std::string IdleText(Lane lane, const Timeline& timeline);

/// "EA0米子市博労町（旧）  2000-10-06 13:30:10  計測震度 5.15 (震度5強)": the record a course
/// was measured from.
std::string RecordText(const CourseRecord& record);

/// "A・C", or "なし" for no relay.
std::string RelaysText(int relays);

/// "地震の記録: 最大震度 5.2、動作したリレー A・C".
std::string EventText(const Timeline& timeline);

}  // namespace quivo::preview
