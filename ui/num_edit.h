// CNumEdit: the set-time field, which keeps a whole number within its bounds.
#pragma once

#include <QLineEdit>

#include <cstdint>

namespace quivo::ui {

/// A right-aligned edit that takes only digits from the keyboard and, whenever it loses the
/// focus, replaces its text by the integer the text holds, limited to m_nMin..m_nMax.
/// Text pasted or set by code may hold anything until then. UI thread only.
class CNumEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit CNumEdit(QWidget* parent = nullptr);

    /// Bounds, written directly by the owner. With m_nMin above m_nMax every value becomes m_nMax.
    std::int32_t m_nMin = 0;
    std::int32_t m_nMax = 100;

    /// Parses the text as strtol does, limits it to m_nMin then m_nMax and sets it as "%d".
    void OnKillFocus();

protected:
    void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace quivo::ui
