// File choice for import, export and the report.
#pragma once

#include <optional>
#include <string>

namespace quivo::operations {

enum class FileDialogKind { Open, Save };

struct FileDialogRequest {
    FileDialogKind kind;
    std::string title;  // "名前を付けて保存:インポート" / "名前を付けて保存:エクスポート"
    std::string startFolder;  // the start-up directory, with its trailing separator
    /// The files the dialog lists first and the suffix a name without one is given.
    std::string extension = "csv";
    /// The name a save dialog proposes in its name field ("設定_中央ビル_20261217.csv"); empty for
    /// none, when the field shows the extension's pattern ("*.csv").
    std::string proposedName{};
};

class FileChooser {
public:
    virtual ~FileChooser() = default;
    /// The full path the user chose, or nothing when the dialog was left without OK.
    /// The save dialog has asked about overwriting an existing file already.
    virtual std::optional<std::string> Choose(const FileDialogRequest& request) = 0;
};

}  // namespace quivo::operations
