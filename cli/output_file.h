// The files a command writes under a name the user gives: never a file the command reads,
// nor a file of the work record, whatever name leads to it.
#pragma once

#include <string>
#include <vector>

namespace quivo::cli {

/// A file the command reads, as a message names it.
struct NamedInput {
    std::string kind;  // "読み込む設定ファイル"
    std::string path;  // UTF-8, as the user gave it
};

/// Why `output` may not be written: it is one of `inputs` or a file of the user's work record
/// (SameFile), said of `output` under `label` ("-o の ", or empty for a name given alone);
/// empty when it may be written.
std::string OutputOverInputFault(const std::string& label, const std::string& output,
                                 const std::vector<NamedInput>& inputs);

}  // namespace quivo::cli
