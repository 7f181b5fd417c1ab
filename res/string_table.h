// The string table.
#pragma once

#include <string_view>

namespace quivo::res {

/// String 101: the menu item that opens the about box ("(&A)" marks its access key).
inline constexpr std::string_view kIdsAboutBox = "バージョン情報 Quivo(&A)...";

}  // namespace quivo::res
