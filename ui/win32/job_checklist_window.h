// The job's checklist window 「作業の状況」: the open job's steps, each 済 with its time or 未,
// beside the main dialog, and the button that ends the job.
#pragma once

#include <windows.h>

#include <functional>

#include "operations/dialog_job.h"

namespace quivo::ui {

/// A window owned by the main dialog, not modal; its close box hides it, and it goes with its
/// owner. UI thread only.
class CJobChecklistWindow final : public operations::JobChecklistView {
public:
    /// Made hidden; `endJob` runs when 「作業を終了」 is clicked.
    CJobChecklistWindow(HWND owner, std::function<void()> endJob);
    ~CJobChecklistWindow() override;
    CJobChecklistWindow(const CJobChecklistWindow&) = delete;
    CJobChecklistWindow& operator=(const CJobChecklistWindow&) = delete;

    void ShowStatus(const operations::JobStatus& status) override;
    /// To the owner's right where the work area has room, else where it fits best (PlaceBeside).
    void BringForward() override;

    HWND Window() const { return m_window; }
    /// The list of steps, one line each: the step's name, a tab, its state.
    HWND Steps() const { return m_steps; }
    HWND EndButton() const { return m_end; }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void PlaceBesideOwner();

    HWND m_owner;
    std::function<void()> m_endJob;
    HWND m_window = nullptr;
    HWND m_title = nullptr;
    HWND m_steps = nullptr;
    HWND m_end = nullptr;
};

}  // namespace quivo::ui
