// How the port list shows what is known of each port beside its name: the list draws its
// entries itself, the names staying its strings.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace quivo::ui {

/// Paints one entry of the port list: in the drop-down its name and, in grey, its device's
/// description; in the closed list's field the name alone.
void DrawPortEntry(const DRAWITEMSTRUCT& item, const std::vector<std::string>& descriptions);

/// Widens the port list's drop-down so that its longest entry with its description fits.
void FitPortDropDown(HWND list, const std::vector<std::string>& descriptions);

}  // namespace quivo::ui
