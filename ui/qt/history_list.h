// Set-up of the history list (HistoryList): its columns, grid lines and row shading.
#pragma once

class QTableWidget;

namespace quivo::ui {

/// Inserts "番号" (50 px), "最大震度" (80 px) and "動作履歴" (80 px), shows grid lines and
/// draws the rows the history display shades on light grey (RGB 240, 240, 240).
void SetUpHistoryList(QTableWidget& list);

}  // namespace quivo::ui
