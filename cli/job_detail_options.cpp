// The job's details as options of quivo-cli.
#include "cli/job_detail_options.h"

#include <array>
#include <string_view>

namespace quivo::cli {
namespace {

// names is the option as typed ("--site"). text points to the CliOptions string that receives its
// value.
struct DetailOption {
    const char* names;
    std::string CliOptions::*text;
    const char* help;
};

// In the order of kJobDetailFields, each named by its key.
constexpr std::array<DetailOption, operations::kJobDetailFields.size()> kDetailOptions = {{
    {"--site", &CliOptions::site, "現場名"},
    {"--address", &CliOptions::address, "現場の住所"},
    {"--place", &CliOptions::place, "装置の設置場所"},
    {"--serial", &CliOptions::serial, "装置の製造番号 (銘板のとおり)"},
    {"--owner", &CliOptions::owner, "建物の所有者"},
    {"--contractor", &CliOptions::contractor, "施工会社"},
    {"--technician", &CliOptions::technician, "担当者名"},
    {"--note", &CliOptions::note, "備考"},
}};

constexpr bool NamedByTheirKeys()
{
    // Evaluated at compile time: row i must be "--" followed by the key of kJobDetailFields[i].
    // Reordering either table without the other stops the build.
    for (std::size_t i = 0; i < kDetailOptions.size(); ++i) {
        const std::string_view names = kDetailOptions[i].names;
        if (!names.starts_with("--") || names.substr(2) != operations::kJobDetailFields[i].key)
            return false;
    }
    return true;
}

static_assert(NamedByTheirKeys(), "each detail's option is named by its key in the job's file");

}  // namespace

const std::vector<OptionRow>& JobDetailOptions()
{
    // Built once, on the first call. The returned reference stays valid for the rest of the
    // program.
    static const std::vector<OptionRow> options = [] {
        std::vector<OptionRow> specs;
        for (const DetailOption& detail : kDetailOptions)
            specs.push_back({.names = detail.names, .value = "TEXT", .help = detail.help, .text = detail.text});
        return specs;
    }();
    return options;
}

operations::JobDetails JobDetailsOf(const CliOptions& options)
{
    operations::JobDetails details;
    // Pairs each row with the field at the same index, which NamedByTheirKeys checks. The text of
    // each option is copied into that field's member of JobDetails.
    for (std::size_t i = 0; i < kDetailOptions.size(); ++i)
        details.*operations::kJobDetailFields[i].member = options.*kDetailOptions[i].text;
    return details;
}

}  // namespace quivo::cli
