// The columns of the report-style lists (the history list, HistoryList, the intensity class
// table 1065 and the record window's list) and the rows of the intensity class table, for every
// front-end.
#pragma once

#include <array>
#include <string_view>

namespace quivo::res {

/// A column: its heading (left-aligned, as every column of these lists) and its width in
/// pixels at 96 dots per inch.
struct ReportColumn {
    std::string_view heading;
    int widthPixels;
};

inline constexpr std::array<ReportColumn, 3> kHistoryColumns = {{
    {"番号", 50},
    {"最大震度", 80},
    {"動作履歴", 80},
}};

inline constexpr std::array<ReportColumn, 3> kSeismicClassColumns = {{
    {"震度階級", 80},
    {"計測震度", 80},
    {"解説", 500},
}};

/// The record window 「作業記録」: a column for each cell of operations::RecordRow.
inline constexpr std::array<ReportColumn, 6> kRecordColumns = {{
    {"番号", 50},
    {"日時", 150},
    {"ポート", 100},
    {"作業", 190},
    {"結果", 220},
    {"作業ID", 190},
}};

struct SeismicClass {
    std::string_view name;
    std::string_view range;  // the separator is a space, a full-width tilde (U+FF5E) and a space
    std::string_view description;
};

/// The ten classes of the Japan Meteorological Agency's scale, weakest first.
inline constexpr std::array<SeismicClass, 10> kSeismicClasses = {{
    {"0", "0.5未満", "人は揺れを感じない"},
    {"1", "0.5 ～ 1.4", "揺れをわずかに感じる人がいる"},
    {"2", "1.5 ～ 2.4", "屋内で静かにしている人の大半が、揺れを感じる"},
    {"3", "2.5 ～ 3.4", "屋内にいる人のほとんどが、揺れを感じる"},
    {"4", "3.5 ～ 4.4", "歩いている人のほとんどが、揺れを感じる"},
    {"5弱", "4.5 ～ 4.9", "大半の人が、恐怖を覚え、物につかまりたいと感じる"},
    {"5強", "5.0 ～ 5.4", "大半の人が、物につかまらないと歩くことが難しいなど、行動に支障を感じる"},
    {"6弱", "5.5 ～ 5.9", "立っていることが困難になる"},
    {"6強", "6.0 ～ 6.4", "立っていることができず、はわないと動くことができない"},
    {"7", "6.5 ～", "立っていることができず、はわないと動くことができない"},
}};

}  // namespace quivo::res
