// The files a command writes under a name the user gives.
#include "cli/output_file.h"

#include <filesystem>

#include "cli/backup_file.h"
#include "operations/work_record.h"

namespace quivo::cli {
namespace {

std::string Utf8(const std::filesystem::path& path)
{
    const std::u8string utf8 = path.u8string();
    return {utf8.begin(), utf8.end()};
}

// A listing that fails names no file: the record's own reading then says why.
std::vector<NamedInput> WorkRecordFiles()
{
    const operations::WorkRecordFiles files = operations::ListWorkRecordFiles();
    const std::string& folder = files.outcome.path;
    std::vector<NamedInput> named;
    for (const std::string& name : files.names)
        named.push_back({"作業記録のファイル", Utf8(std::filesystem::path(std::u8string(folder.begin(), folder.end())) /
                                                    std::u8string(name.begin(), name.end()))});
    return named;
}

}  // namespace

std::string OutputOverInputFault(const std::string& label, const std::string& output,
                                 const std::vector<NamedInput>& inputs)
{
    std::vector<NamedInput> all = inputs;
    for (NamedInput& record : WorkRecordFiles())
        all.push_back(std::move(record));
    for (const NamedInput& input : all)
        if (!input.path.empty() && SameFile(output, input.path))
            return label + output + " は" + input.kind + " " + input.path +
                   " と同じファイルです。別のファイルを指定してください";
    return {};
}

}  // namespace quivo::cli
