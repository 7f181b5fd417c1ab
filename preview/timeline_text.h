// The timeline in words, one line a switch, as the picture lists it and the command line
// prints it.
#pragma once

#include <string>

#include "preview/behaviour_model.h"

namespace quivo::preview {

/// "A警報リレー  13.0秒 ON (震度5.0以上が3秒継続) → 23.0秒 OFF (設定時間 10秒0ミリ秒が経過)".
std::string IntervalText(Lane lane, const Interval& interval);

/// "A・C", or "なし" for no relay.
std::string RelaysText(int relays);

/// "地震の記録: 最大震度 5.2、動作したリレー A・C".
std::string EventText(const Timeline& timeline);

}  // namespace quivo::preview
