// The record window 「作業記録」: the user's work record newest first, filtered by job, port and
// date, and the chosen record in words below; the same words as "quivo-cli log".
#pragma once

#include <windows.h>

#include <string>

#include "operations/record_view.h"

namespace quivo::ui {

/// A window owned by the main dialog, not modal; it goes with its owner. It reads the record
/// files only when it opens and when 「最新の状態に更新」 is clicked. UI thread only.
class CRecordWindow {
public:
    /// Opens `owner`'s record window, or brings the open one forward; either reads the record anew.
    static CRecordWindow& Show(HWND owner);
    /// `owner`'s record window while it is open, else null.
    static CRecordWindow* Of(HWND owner);

    HWND Window() const { return m_window; }
    HWND Jobs() const { return m_jobs; }
    HWND Ports() const { return m_ports; }
    HWND Date() const { return m_date; }
    HWND List() const { return m_list; }

    /// Reads the record anew and lists it under the filter shown.
    void Reread();
    /// Lists the records of the job, port and date chosen; says why when the date is none.
    void ApplyFilter();
    /// The chosen record in words, a line each; empty when none is chosen.
    std::wstring Details() const;
    /// Why the record could not be read all, or why the date is refused; empty when neither.
    std::wstring Fault() const;

private:
    explicit CRecordWindow(HWND owner);
    template <class Window>
    friend LRESULT CALLBACK ObjectWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void FillChoices();
    void FillList();
    void ShowChosen();
    void PlaceControls();

    operations::RecordView m_view;
    HWND m_window = nullptr;
    HWND m_jobsLabel = nullptr;
    HWND m_jobs = nullptr;
    HWND m_portsLabel = nullptr;
    HWND m_ports = nullptr;
    HWND m_dateLabel = nullptr;
    HWND m_date = nullptr;
    HWND m_apply = nullptr;
    HWND m_reread = nullptr;
    HWND m_fault = nullptr;
    HWND m_list = nullptr;
    HWND m_count = nullptr;
    HWND m_details = nullptr;
};

}  // namespace quivo::ui
